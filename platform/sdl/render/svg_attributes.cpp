/*
 * Reads and edits a start tag by searching its text. One finder gives the positions of an
 * attribute's name, value and end, and the other functions cut or splice the string there. Edits
 * return a new string and leave the input as it was.
 */
#include "platform/sdl/render/svg_attributes.h"

#include <cstdlib>

namespace quillo::platform::sdl {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// Where attribute `name` begins (its name) and ends (after its closing quote).
bool find_attribute(const std::string& tag, const std::string& name, std::size_t& begin, std::size_t& value,
                    std::size_t& end) {
    // A match counts only after a blank and directly before '=' and a quote, so looking for x in
    // `<rect rx="3" x="1">` passes over the x in rx.
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        const std::size_t eq = at + name.size();
        if (at == 0 || !is_blank(tag[at - 1]) || eq + 1 >= tag.size() || tag[eq] != '=') continue;
        const char quote = tag[eq + 1];
        if (quote != '"' && quote != '\'') continue;
        const std::size_t close = tag.find(quote, eq + 2);
        if (close == std::string::npos) return false;
        begin = at;
        value = eq + 2;
        end = close + 1;
        return true;
    }
    return false;
}

}  // namespace

std::string svg_attribute(const std::string& tag, const std::string& name) {
    std::size_t begin = 0, value = 0, end = 0;
    if (!find_attribute(tag, name, begin, value, end)) return {};
    return tag.substr(value, end - 1 - value);
}

std::string with_svg_attribute(const std::string& tag, const std::string& name, const std::string& value) {
    std::size_t begin = 0, at = 0, end = 0;
    if (find_attribute(tag, name, begin, at, end)) return tag.substr(0, at) + value + tag.substr(end - 1);
    // Steps back over the tag's ending, so adding fill to `<circle r="4" />` gives `<circle r="4"
    // fill="none" />`. A bare `>` ending works the same way.
    std::size_t close = tag.size();
    if (close > 0 && tag[close - 1] == '>') --close;
    if (close > 0 && tag[close - 1] == '/') --close;
    while (close > 0 && is_blank(tag[close - 1])) --close;
    return tag.substr(0, close) + " " + name + "=\"" + value + "\"" + tag.substr(close);
}

// The blanks before the attribute go with it, so what follows keeps its own separator.
std::string without_svg_attribute(const std::string& tag, const std::string& name) {
    std::size_t begin = 0, value = 0, end = 0;
    if (!find_attribute(tag, name, begin, value, end)) return tag;
    while (begin > 0 && is_blank(tag[begin - 1])) --begin;
    return tag.substr(0, begin) + tag.substr(end);
}

// Text after the number is ignored; the fallback is for values that do not start with one.
double svg_number_or(const std::string& value, double fallback) {
    if (value.empty()) return fallback;
    char* end = nullptr;
    const double v = std::strtod(value.c_str(), &end);
    return end == value.c_str() ? fallback : v;
}

}  // namespace quillo::platform::sdl
