/*
 * Plain substring search reads the flags, so a tall title also counts as confirmed.
 */
#include "ads/ad_title.h"

namespace quillo::ads {

AdTitle read_ad_title(std::string_view title) {
    auto has = [title](std::string_view marker) { return title.find(marker) != std::string_view::npos; };
    return {.confirmed = has("[VMN132"), .tall = has("[VMN132BIG")};
}

}  // namespace quillo::ads
