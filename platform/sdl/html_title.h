// The title an HTML page shows: what the desktop's stand-in web view reports as its page title.
// Plain text functions, no window or network.
#pragma once

#include <string>
#include <string_view>

namespace quillo::platform::sdl {

// The text of the first <title> element of an HTML page, entities decoded and blanks trimmed,
// at most kMaxPageTitleBytes of it; empty when there is none.
std::string html_title(std::string_view page);
// The same, at most max_bytes of it (what the stand-in web view reports, kMaxReportedTitleBytes).
std::string html_title(std::string_view page, std::size_t max_bytes);
// The same, the title made in the page's own buffer: a page of a mebibyte is never copied.
std::string html_title(std::string&& page, std::size_t max_bytes);

}  // namespace quillo::platform::sdl
