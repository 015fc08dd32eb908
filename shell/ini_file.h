// The text of an INI file as sections of keys, in file order. Parsing never fails: whatever
// can be read is kept. Values round-trip exactly through serialize_ini/parse_ini.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillo::shell {

struct IniSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;  // file order, keys unique
};

struct IniDocument {
    std::vector<IniSection> sections;

    bool has_section(std::string_view section) const;
    // The value of a key, or nullptr when the section or key is missing.
    const std::string* find(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string value);
};

IniDocument parse_ini(std::string_view text);
std::string serialize_ini(const IniDocument& doc);

}  // namespace quillo::shell
