#include "apps/quillo-sim/scenario_words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

namespace quillo::sim {

namespace {
bool blank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

Words split_words(std::string_view line) {
    Words w;
    std::size_t i = 0;
    std::vector<std::string> all;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) ++i;
        if (i >= line.size()) break;
        std::size_t j = i;
        while (j < line.size() && !blank(line[j])) ++j;
        all.emplace_back(line.substr(i, j - i));
        i = j;
    }
    if (all.empty()) return w;
    w.verb = std::move(all.front());
    w.args.assign(std::make_move_iterator(all.begin() + 1), std::make_move_iterator(all.end()));
    w.rest = tail(line, 1);
    return w;
}

std::string tail(std::string_view text, int skip) {
    std::size_t i = 0;
    while (i < text.size() && blank(text[i])) ++i;
    for (int n = 0; n < skip; ++n) {
        while (i < text.size() && !blank(text[i])) ++i;
        while (i < text.size() && blank(text[i])) ++i;
    }
    return std::string(text.substr(i));
}

std::string text_argument(std::string text) {
    if (!text.empty() && text.front() == '"') {
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_string()) return parsed.get<std::string>();
    }
    return text;
}

std::optional<double> parse_number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The end test refuses trailing characters, as in 12px; the finite test refuses nan, inf and
    // overflow such as 1e999.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long> parse_count(const std::string& text) {
    auto v = parse_number(text);
    // 1e3 passes as 1000, and 2.5 is refused. The upper limit also fits a 32-bit long.
    if (!v || *v < 0 || *v != std::floor(*v) || *v > 1e9) return std::nullopt;
    return static_cast<long>(*v);
}

std::optional<std::uint64_t> parse_seed(const std::string& text) {
    // Digits are read as an integer because a double is exact only up to 2^53: 9007199254740993
    // would lose its last digit. Other spellings, such as 1e3, fall back to parse_count.
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::uint64_t v = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return v;
    }
    auto v = parse_count(text);
    if (!v) return std::nullopt;
    return static_cast<std::uint64_t>(*v);
}

std::string unescape_body(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only this pair is replaced. A backslash cannot itself be escaped, so two backslashes and
        // an n become one backslash and a line break.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace quillo::sim
