// Whether the house ads stand still: the user paused their changes on the main page, or asked
// the system for less motion. Still ads change no picture and slide or fade nothing in.
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::ads {

bool house_ads_still(const shell::App& app);

}  // namespace quillo::ads
