// The language-file loader on any file: it never fails on junk, and a table it loads, written
// again as one object spread over several lines, loads as the same table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_check.h"
#include "shell/languages.h"

using quillo::shell::parse_language_file;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (quillo::shell::valid_language_code(text)) {
        FUZZ_CHECK(!text.empty() && text.size() <= 16);
        FUZZ_CHECK(text.find_first_of("./\\") == std::string_view::npos);
    }

    const auto table = parse_language_file(text);
    if (!table) return 0;
    std::string spread = "{";
    for (const auto& [key, value] : *table) {
        if (spread.size() > 1) spread += ",";
        spread += "\r\n  " + nlohmann::json(key).dump() + ":\n" + nlohmann::json(value).dump();
    }
    spread += "\n}\n";
    FUZZ_CHECK(parse_language_file(spread) == table);
    return 0;
}
