// The text of an INI file as sections of keys, with every line kept where it stood. Parsing
// never fails: whatever can be read is kept, and what cannot be read (comments, junk, a line
// that is neither a header nor a key) is written back unchanged in its place, so a write never
// loses what a reader could not place. Values round-trip exactly through serialize_ini/parse_ini.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillo::shell {

struct IniSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;  // file order, keys unique
};

class IniDocument {
public:
    bool has_section(std::string_view section) const;
    // The value of a key, or nullptr when the section or key is missing.
    const std::string* find(std::string_view section, std::string_view key) const;
    // Replaces the key's value in its place, or adds the key after the section's last key (the
    // section after the last one). A section name or key that would not read back as itself
    // from the file is ignored: it could only be written as a line that means something else.
    void set(std::string_view section, std::string_view key, std::string value);
    // The sections as a reader sees them: keys before any header (the unnamed section) first,
    // then each section in order of its first header, a section's repeated headers merged.
    std::vector<IniSection> sections() const;

    // Whether set() can store this section name or key.
    static bool writable_section(std::string_view section);
    static bool writable_key(std::string_view key);

private:
    friend IniDocument parse_ini(std::string_view text);
    friend std::string serialize_ini(const IniDocument& doc);

    struct Line {
        enum class Kind { header, key, other };
        Kind kind = Kind::other;
        std::size_t section = 0;  // index into names_ (header and key lines)
        std::string key, value;
        // A header or key line as read, without its line break; the lines of an `other` run
        // as read, each with its line break.
        std::string text;
        bool as_read = false;     // a header or key line's `text` still says what it holds
    };
    std::size_t section_index(std::string_view name) const;  // names_.size() when missing
    std::size_t add_section_name(std::string_view name);

    std::vector<Line> lines_;
    std::vector<std::string> names_;  // every section that has a header or a key, first seen first
    bool byte_order_mark_ = false;
    bool crlf_ = false;               // lines end with CR LF (the first line's choice)
};

IniDocument parse_ini(std::string_view text);
std::string serialize_ini(const IniDocument& doc);

}  // namespace quillo::shell
