#include "shell/ini_file.h"

#include <unordered_map>

#include "shell/helpers.h"

namespace quillo::shell {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

bool is_comment_start(char c) { return c == ';' || c == '#'; }

// A key that reads back as itself from `key=...`: a comment or header start, '=', control bytes
// or a byte-order mark at its front would turn the line into something else.
bool is_plain_key(std::string_view key) {
    if (key.empty() || is_comment_start(key.front()) || key.front() == '[') return false;
    if (key.substr(0, kByteOrderMark.size()) == kByteOrderMark) return false;
    if (trim_blanks(key).size() != key.size()) return false;
    for (char c : key)
        if (c == '=' || is_control(c)) return false;
    return true;
}

// A section name that reads back as itself from `[name]`.
bool is_plain_section_name(std::string_view name) {
    if (trim_blanks(name).size() != name.size()) return false;
    for (char c : name)
        if (c == ']' || is_control(c)) return false;
    return true;
}

// The section name of a header line: `[name]`, blanks around either allowed, and a comment may
// follow the closing bracket (`[User] ; note`). A byte-order mark before it (two files joined)
// is no part of it. False for any other line.
bool read_header(std::string_view bare, std::string_view& name) {
    if (bare.substr(0, kByteOrderMark.size()) == kByteOrderMark) bare = trim_blanks(bare.substr(kByteOrderMark.size()));
    if (bare.empty() || bare.front() != '[') return false;
    const std::size_t close = bare.find(']');
    if (close == std::string_view::npos) return false;
    const std::string_view rest = trim_blanks(bare.substr(close + 1));
    if (!rest.empty() && !is_comment_start(rest.front())) return false;
    name = trim_blanks(bare.substr(1, close - 1));
    return true;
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

// The line break written after a line: the file's own, except that a line ending in a CR of
// its own keeps it only before a CR LF, which the reader takes off whole.
std::string_view line_break(bool crlf, std::string_view line) {
    return crlf || (!line.empty() && line.back() == '\r') ? "\r\n" : "\n";
}

}  // namespace

bool IniDocument::writable_section(std::string_view section) { return is_plain_section_name(section); }
bool IniDocument::writable_key(std::string_view key) { return is_plain_key(key); }

std::size_t IniDocument::section_index(std::string_view name) const {
    std::size_t i = 0;
    while (i < names_.size() && names_[i] != name) ++i;
    return i;
}

std::size_t IniDocument::add_section_name(std::string_view name) {
    names_.emplace_back(name);
    return names_.size() - 1;
}

bool IniDocument::has_section(std::string_view section) const { return section_index(section) < names_.size(); }

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
    const std::size_t s = section_index(section);
    if (s == names_.size()) return nullptr;
    for (const Line& line : lines_)
        if (line.kind == Line::Kind::key && line.section == s && line.key == key) return &line.value;
    return nullptr;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string value) {
    if (!writable_section(section) || !writable_key(key)) return;
    Line added;
    added.kind = Line::Kind::key;
    added.key = std::string(key);
    added.value = std::move(value);

    std::size_t s = section_index(section);
    if (s < names_.size()) {
        // In its place when the key is there, else after the section's last line of its own.
        std::size_t after = 0;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            Line& line = lines_[i];
            if (line.kind == Line::Kind::other || line.section != s) continue;
            if (line.kind == Line::Kind::key && line.key == key) {
                line.value = std::move(added.value);
                line.as_read = false;
                return;
            }
            after = i + 1;
        }
        added.section = s;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after), std::move(added));
        return;
    }
    s = add_section_name(section);
    added.section = s;
    if (section.empty()) {
        // Keys without a section stand before the first header.
        std::size_t first_header = 0;
        while (first_header < lines_.size() && lines_[first_header].kind != Line::Kind::header) ++first_header;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(first_header), std::move(added));
        return;
    }
    if (!lines_.empty() && lines_.back().kind != Line::Kind::other) {
        Line gap;
        gap.text = crlf_ ? "\r\n" : "\n";
        lines_.push_back(std::move(gap));
    }
    Line header;
    header.kind = Line::Kind::header;
    header.section = s;
    lines_.push_back(std::move(header));
    lines_.push_back(std::move(added));
}

std::vector<IniSection> IniDocument::sections() const {
    std::vector<IniSection> out(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) out[i].name = names_[i];
    for (const Line& line : lines_)
        if (line.kind == Line::Kind::key) out[line.section].keys.emplace_back(line.key, line.value);
    // Keys before the first header belong to the unnamed section; a later "[]" joins it.
    const std::size_t unnamed = section_index("");
    if (unnamed != 0 && unnamed < out.size()) {
        IniSection moved = std::move(out[unnamed]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(unnamed));
        out.insert(out.begin(), std::move(moved));
    }
    return out;
}

IniDocument parse_ini(std::string_view text) {
    IniDocument doc;
    using Line = IniDocument::Line;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        doc.byte_order_mark_ = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    // Where each section and each key of a section sits, so a damaged file with a great many
    // keys still parses in linear time.
    std::unordered_map<std::string, std::size_t> section_index;
    std::vector<std::unordered_map<std::string, std::size_t>> key_line;
    auto open_section = [&](std::string_view name) {
        auto [it, added] = section_index.try_emplace(std::string(name), doc.names_.size());
        if (added) {
            doc.add_section_name(name);
            key_line.emplace_back();
        }
        return it->second;
    };
    bool in_section = false;
    std::size_t current = 0;

    std::string unquoted;
    std::size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        const bool ended = end != std::string_view::npos;
        if (!ended) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        // A first line "x\r\r\n" keeps a CR of its own and cannot tell the file's line breaks.
        if (first) doc.crlf_ = ended && end > 0 && text[end - 1] == '\r' && (raw.empty() || raw.back() != '\r');
        first = false;

        Line line;
        line.as_read = true;
        const std::string_view bare = trim_blanks(raw);
        std::string_view name;
        if (read_header(bare, name)) {
            line.kind = Line::Kind::header;
            current = line.section = open_section(name);
            in_section = true;
        } else if (const std::size_t eq = raw.find('='); eq != std::string_view::npos) {
            const std::string_view key = trim_blanks(raw.substr(0, eq));
            if (is_plain_key(key)) {
                const std::string_view value = raw.substr(eq + 1);
                std::string stored = unquote(value, unquoted) ? unquoted : std::string(value);
                if (!in_section) {
                    current = open_section("");
                    in_section = true;
                }
                auto [it, added] = key_line[current].try_emplace(std::string(key), doc.lines_.size());
                if (!added) {
                    // The last value wins, in the key's first place; the later line goes.
                    Line& earlier = doc.lines_[it->second];
                    earlier.value = std::move(stored);
                    earlier.as_read = false;
                    continue;
                }
                line.kind = Line::Kind::key;
                line.section = current;
                line.key = std::string(key);
                line.value = std::move(stored);
            }
        }
        if (line.kind != Line::Kind::other) {
            line.text = std::string(raw);
            doc.lines_.push_back(std::move(line));
            continue;
        }
        // Lines that read as nothing are kept together, each with its line break, so a file of a
        // million blank lines costs what its text does.
        if (doc.lines_.empty() || doc.lines_.back().kind != Line::Kind::other) doc.lines_.push_back(std::move(line));
        std::string& kept = doc.lines_.back().text;
        kept += raw;
        kept += line_break(doc.crlf_, raw);
    }
    return doc;
}

std::string serialize_ini(const IniDocument& doc) {
    using Line = IniDocument::Line;
    std::string out;
    if (doc.byte_order_mark_) out += kByteOrderMark;
    for (const Line& line : doc.lines_) {
        if (line.kind == Line::Kind::other) {
            out += line.text;  // with its line breaks
            continue;
        }
        if (line.as_read) {
            out += line.text;
        } else if (line.kind == Line::Kind::header) {
            out += '[';
            out += doc.names_[line.section];
            out += ']';
        } else {
            out += line.key;
            out += '=';
            if (can_write_plain(line.value))
                out += line.value;
            else
                append_quoted(out, line.value);
        }
        out += line_break(doc.crlf_, line.as_read ? std::string_view(line.text) : std::string_view());
    }
    return out;
}

}  // namespace quillo::shell
