#include "shell/ini_file.h"

#include <cstddef>
#include <unordered_map>

namespace quillo::shell {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool is_control(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

std::string_view trim_blanks(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && is_blank(s[b])) ++b;
    while (e > b && is_blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// A key that reads back as itself from `key="..."`: junk (control bytes), comment starts and
// '=' would turn the line into something else.
bool is_plain_key(std::string_view key) {
    if (key.empty() || key.front() == ';' || key.front() == '#') return false;
    if (trim_blanks(key).size() != key.size()) return false;
    for (char c : key)
        if (c == '=' || is_control(c)) return false;
    return true;
}

// A section name that reads back as itself from `[name]`.
bool is_plain_section_name(std::string_view name) {
    if (trim_blanks(name).size() != name.size()) return false;
    return name.find('\n') == std::string_view::npos;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void append_quoted(std::string& out, std::string_view value) {
    static const char kHex[] = "0123456789ABCDEF";
    out += '"';
    for (char c : value) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (is_control(c)) {
                    const auto u = static_cast<unsigned char>(c);
                    out += "\\x";
                    out += kHex[u >> 4];
                    out += kHex[u & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// A value that reads back as itself written plainly: no blanks at either end, no quote at its
// start, no control characters. Plain lines keep the file readable by any INI reader.
bool can_write_plain(std::string_view value) {
    if (value.empty()) return true;
    if (value.front() == ' ' || value.back() == ' ' || value.front() == '"') return false;
    for (char c : value)
        if (is_control(c)) return false;
    return true;
}

// The text inside `"..."` when it is a valid escaped string, else false (the caller then keeps
// the value as it stands).
bool unquote(std::string_view quoted, std::string& out) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
    const std::string_view body = quoted.substr(1, quoted.size() - 2);
    out.clear();
    out.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '"') return false;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == body.size()) return false;
        switch (body[i]) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                const int hi = i + 1 < body.size() ? hex_digit(body[i + 1]) : -1;
                const int lo = i + 2 < body.size() ? hex_digit(body[i + 2]) : -1;
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

std::vector<IniSection>::iterator find_section(std::vector<IniSection>& sections, std::string_view name) {
    auto it = sections.begin();
    while (it != sections.end() && it->name != name) ++it;
    return it;
}

// The keys before any section header live in the unnamed section, which always comes first.
IniSection& section_for_write(std::vector<IniSection>& sections, std::string_view name) {
    auto it = find_section(sections, name);
    if (it != sections.end()) return *it;
    if (name.empty()) return *sections.insert(sections.begin(), IniSection{});
    sections.push_back(IniSection{std::string(name), {}});
    return sections.back();
}

}  // namespace

bool IniDocument::has_section(std::string_view section) const {
    for (const auto& s : sections)
        if (s.name == section) return true;
    return false;
}

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
    for (const auto& s : sections) {
        if (s.name != section) continue;
        for (const auto& [k, v] : s.keys)
            if (k == key) return &v;
        return nullptr;
    }
    return nullptr;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string value) {
    IniSection& s = section_for_write(sections, section);
    for (auto& [k, v] : s.keys) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    s.keys.emplace_back(std::string(key), std::move(value));
}

IniDocument parse_ini(std::string_view text) {
    IniDocument doc;
    // Where each key of each section sits, so a damaged file with a great many keys still
    // parses in linear time.
    std::unordered_map<std::string, std::size_t> section_index;
    std::vector<std::unordered_map<std::string, std::size_t>> key_index;
    std::size_t current = 0;
    bool have_current = false;

    auto open_section = [&](std::string_view name) {
        auto [it, added] = section_index.try_emplace(std::string(name), doc.sections.size());
        if (added) {
            doc.sections.push_back(IniSection{std::string(name), {}});
            key_index.emplace_back();
        }
        current = it->second;
        have_current = true;
    };

    std::string unquoted;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        const std::string_view bare = trim_blanks(line);
        if (bare.empty() || bare.front() == ';' || bare.front() == '#') continue;
        if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']') {
            open_section(trim_blanks(bare.substr(1, bare.size() - 2)));
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = trim_blanks(line.substr(0, eq));
        if (!is_plain_key(key)) continue;
        std::string_view value = line.substr(eq + 1);
        std::string stored = unquote(value, unquoted) ? unquoted : std::string(value);

        if (!have_current) open_section("");
        auto& keys = doc.sections[current].keys;
        auto [it, added] = key_index[current].try_emplace(std::string(key), keys.size());
        if (added)
            keys.emplace_back(std::string(key), std::move(stored));
        else
            keys[it->second].second = std::move(stored);
    }

    // Keys before the first header belong to the unnamed section; a later "[]" joins it.
    auto unnamed = find_section(doc.sections, "");
    if (unnamed != doc.sections.end() && unnamed != doc.sections.begin()) {
        IniSection moved = std::move(*unnamed);
        doc.sections.erase(unnamed);
        doc.sections.insert(doc.sections.begin(), std::move(moved));
    }
    return doc;
}

std::string serialize_ini(const IniDocument& doc) {
    std::string out;
    auto write_keys = [&out](const IniSection& s) {
        for (const auto& [key, value] : s.keys) {
            if (!is_plain_key(key)) continue;
            out += key;
            out += '=';
            if (can_write_plain(value))
                out += value;
            else
                append_quoted(out, value);
            out += '\n';
        }
    };
    for (const auto& s : doc.sections)
        if (s.name.empty()) write_keys(s);
    for (const auto& s : doc.sections) {
        if (s.name.empty() || !is_plain_section_name(s.name)) continue;
        if (!out.empty()) out += '\n';
        out += '[';
        out += s.name;
        out += "]\n";
        write_keys(s);
    }
    return out;
}

}  // namespace quillo::shell
