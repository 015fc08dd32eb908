// The settings writer after any keys were set in any file: every key that can be written reads
// back with its value, no other key changes, and a second write changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "fuzz/fuzz_check.h"
#include "shell/ini_file.h"

using quillo::shell::IniDocument;

namespace {

using Keys = std::map<std::pair<std::string, std::string>, std::string>;

Keys keys_of(const IniDocument& doc) {
    Keys out;
    for (const auto& s : doc.sections())
        for (const auto& [k, v] : s.keys) out[{s.name, k}] = v;
    return out;
}

// Mostly the sections and keys the app uses, so sets often land on keys the file holds.
std::string pick_name(FuzzedDataProvider& in, const char* usual) {
    return in.ConsumeBool() ? std::string(usual) : in.ConsumeRandomLengthString(12);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    IniDocument doc = quillo::shell::parse_ini(in.ConsumeRandomLengthString(4096));
    Keys want = keys_of(doc);
    const int edits = in.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < edits; ++i) {
        const std::string section = pick_name(in, in.ConsumeBool() ? "User" : "program");
        const std::string key = pick_name(in, "calfactor");
        std::string value = in.ConsumeRandomLengthString(64);
        if (IniDocument::writable_section(section) && IniDocument::writable_key(key)) want[{section, key}] = value;
        doc.set(section, key, std::move(value));
    }
    FUZZ_CHECK(keys_of(doc) == want);
    const std::string written = quillo::shell::serialize_ini(doc);
    const IniDocument back = quillo::shell::parse_ini(written);
    FUZZ_CHECK(keys_of(back) == want);
    FUZZ_CHECK(quillo::shell::serialize_ini(back) == written);
    return 0;
}
