/*
 * Writes JSON compactly on one line, leaving non-ASCII characters unescaped.
 */
#include "apps/quillo-sim/json_text.h"

namespace quillo::sim {

std::string json_text(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace quillo::sim
