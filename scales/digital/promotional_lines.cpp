/*
 * Picks one of a fixed set of texts with the caller's random source; the view returned points at
 * constants and stays valid for the whole run.
 */
#include "scales/digital/promotional_lines.h"

namespace quillo::digital {
namespace {

// Short enough for one line of the panel's small type.
constexpr std::string_view kLines[] = {
    "More free tools from Quillo on our web site!",
    "Like this app? Try our other Quillo apps too.",
    "Tips for accurate weighing on our web site.",
    "New Quillo apps arrive often: have a look!",
    "Quillo apps: handy tools for every day.",
    "Visit our web site for news about our apps.",
};
constexpr std::int64_t kLineCount = sizeof kLines / sizeof kLines[0];

}  // namespace

std::string_view promotional_line(platform::Random& random) {
    // irandom includes its upper bound: with six lines it draws 0 to 5.
    return kLines[static_cast<std::size_t>(random.irandom(kLineCount - 1))];
}

}  // namespace quillo::digital
