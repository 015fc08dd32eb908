// What a web-view page's title says about the page: the house-ad marker "[VMN132" confirms that
// an ad page has loaded, and "[VMN132BIG" asks for the tall page design.
#pragma once

#include <string_view>

namespace quillo::ads {

struct AdTitle {
    bool confirmed = false;
    bool tall = false;
    friend bool operator==(const AdTitle&, const AdTitle&) = default;
};

AdTitle read_ad_title(std::string_view title);

}  // namespace quillo::ads
