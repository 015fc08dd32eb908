// The promotional lines the main screen's status panel shows under the calibration countdown:
// short notes about the maker's other apps and its web site.
#pragma once

#include <string_view>

#include "platform/random.h"

namespace quillo::digital {

// One line, each equally likely at every pick.
std::string_view promotional_line(platform::Random& random);

}  // namespace quillo::digital
