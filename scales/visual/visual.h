// What the visual scale shows the rest of the app: its screen, and the start of a visual
// calibration (the marker that opens that screen to calibrate on it).
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::visual {
void build_visualroom(shell::App& app);
void begin_calibration(shell::App& app);
}  // namespace quillo::visual
