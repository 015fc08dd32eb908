// The application state as the snapshot's `state` shows it: every field by its name, with an
// unset screen, picture or language table as null.
#pragma once

#include <nlohmann/json.hpp>

#include "shell/app_state.h"

namespace quillo::sim {

nlohmann::json state_json(const shell::AppState& state);

}  // namespace quillo::sim
