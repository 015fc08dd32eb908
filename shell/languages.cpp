#include "shell/languages.h"

#include <nlohmann/json.hpp>

#include "shell/app.h"

namespace quillo::shell {
namespace {

bool is_code_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// The file read line by line, each line's text appended without its line break.
std::string join_lines(std::string_view text) {
    // Dropping the breaks lets a text split inside its quotes parse, since JSON forbids raw line
    // breaks in strings: "ab", CR LF, "cd" becomes "abcd".
    std::string joined;
    joined.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        joined += line;
        pos = end + 1;
    }
    return joined;
}

}  // namespace

bool valid_language_code(std::string_view code) {
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!is_code_char(c)) return false;
    return true;
}

std::optional<std::map<std::string, std::string>> parse_language_file(std::string_view text) {
    // The false turns exceptions off, so malformed input comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(join_lines(text), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    std::map<std::string, std::string> table;
    for (const auto& [key, value] : doc.items())
        if (value.is_string()) table[key] = value.get<std::string>();
    return table;
}

void nat_set(App& app, std::string_view code) {
    if (!valid_language_code(code)) return;
    const auto text = app.platform.storage().read_file(std::string(code) + ".nat");
    if (!text) return;
    if (auto table = parse_language_file(*text)) app.state.natlangmap = std::move(*table);
}

std::optional<std::string> nat(const App& app, std::string_view key) {
    const auto& table = app.state.natlangmap;
    if (!table) return std::nullopt;
    const auto it = table->find(std::string(key));
    if (it == table->end()) return std::nullopt;
    return it->second;
}

void nat_destroy(App& app) {
    if (app.state.natlangmap && !app.state.program_language.empty()) app.state.natlangmap.reset();
}

}  // namespace quillo::shell
