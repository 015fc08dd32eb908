// The title an HTML page shows: what the desktop's stand-in web view reports as its page title.
// Plain text functions, no window or network.
#pragma once

#include <string>
#include <string_view>

namespace quillo::platform::sdl {

// The text of the first <title> element of an HTML page, entities decoded and blanks trimmed,
// at most kMaxPageTitleBytes of it; empty when there is none.
std::string html_title(std::string_view page);

}  // namespace quillo::platform::sdl
