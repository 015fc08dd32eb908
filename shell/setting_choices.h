// The rows the settings' pick-lists offer and the setting text each row stands for: the display
// units and the sensitivity (percent of the calibration weight). The lists show these texts and
// the main screen's selection handler stores them, so the two cannot disagree.
#pragma once

#include <optional>
#include <string>

namespace quillo::shell {

std::optional<std::string> units_for_item(int item);
std::optional<std::string> sensitivity_for_item(int item);

}  // namespace quillo::shell
