// The settings reader and writer on any file: what the writer makes of a file reads back as the
// same sections, keys and values, and writing that again changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "shell/ini_file.h"

using quillo::shell::parse_ini;
using quillo::shell::serialize_ini;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto read = parse_ini(file);
    const std::string written = serialize_ini(read);
    const auto back = parse_ini(written);

    const auto before = read.sections(), after = back.sections();
    FUZZ_CHECK(before.size() == after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        FUZZ_CHECK(before[i].name == after[i].name);
        FUZZ_CHECK(before[i].keys == after[i].keys);
    }
    FUZZ_CHECK(serialize_ini(back) == written);
    return 0;
}
