// What the fake scale shows the rest of the app: its screen, and the record button that other
// scale screens carry (placed by whoever builds them).
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::fake {

void build_fakeroom(shell::App& app);

// The record button at (x, y) on the screen being built, at `scale` of its size; with
// result_step_only it shows only while a visual measurement shows its result.
void create_btn_record(shell::App& app, double x, double y, double scale = 1, bool result_step_only = false);

}  // namespace quillo::fake
