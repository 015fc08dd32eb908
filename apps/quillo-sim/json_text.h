// JSON as the runner prints it. Texts the app holds may carry any bytes (a settings file is read
// as it stands): a byte that is not UTF-8 prints as U+FFFD instead of stopping the run.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace quillo::sim {

std::string json_text(const nlohmann::json& value);

}  // namespace quillo::sim
