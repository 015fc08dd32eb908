/*
 * Turns the words of an expectation into a path, an operator and a JSON value, finds the actual
 * value by walking a JSON tree, and compares the two. `parse_expectation` rejects bad operators
 * and patterns up front, so `holds` can answer with a plain yes or no. A path that leads nowhere
 * gives null, which is compared like another value and is not an error.
 */
#include "apps/quillo-sim/expectation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "apps/quillo-sim/json_text.h"
#include "apps/quillo-sim/scenario_words.h"

namespace quillo::sim {

using nlohmann::json;

namespace {

const char* const kOps[] = {"==", "!=", "<", "<=", ">", ">=", "contains", "matches"};

// A text that reads wholly as a number (as settings-file values do) compares as that number.
std::optional<double> as_number(const json& v) {
    if (v.is_number()) return v.get<double>();
    if (!v.is_string()) return std::nullopt;
    const std::string& s = v.get_ref<const std::string&>();
    // `strtod` would skip leading blanks, so they are refused here to keep " 5" a text.
    if (s.empty() || s.find_first_of(" \t\n") == 0) return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    // The whole text must be used up, which keeps "12 px" a text, and "inf" or "nan" do not count
    // as numbers.
    if (end != s.c_str() + s.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

// The tolerance is relative, so it allows for rounding in large and small values alike, but 0 is
// near only to 0.
bool near(double a, double b) { return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); }

// One real number is enough to make the comparison numeric: 1 equals "1.0". Two texts are compared
// as texts, so "1" and "1.0" differ.
bool equal(const json& expected, const json& actual) {
    if (expected.is_number() || actual.is_number()) {
        auto e = as_number(expected), a = as_number(actual);
        if (e && a) return near(*e, *a);
        return false;
    }
    return expected == actual;
}

std::string as_text(const json& v) { return v.is_string() ? v.get<std::string>() : json_text(v); }

}  // namespace

std::optional<Expectation> parse_expectation(const std::string& path, const std::string& op,
                                             const std::string& rest_after_verb, std::string& error) {
    if (std::find(std::begin(kOps), std::end(kOps), op) == std::end(kOps)) {
        error = "expect: unknown operator '" + op + "' (use == != < <= > >= contains matches)";
        return std::nullopt;
    }
    const std::string value = tail(rest_after_verb, 2);
    Expectation e{path, op, json()};
    // With exceptions off, bad JSON comes back as discarded. So `true` and `5` become a boolean
    // and a number, while a bare word falls back to text.
    auto parsed = json::parse(value, nullptr, false);
    e.expected = parsed.is_discarded() ? json(text_argument(value)) : parsed;
    if (op == "matches") {
        try {
            // Compiled only to find a bad pattern now; `holds` compiles it again.
            std::regex check(as_text(e.expected), std::regex::ECMAScript);
        } catch (const std::regex_error&) {
            error = "expect: '" + as_text(e.expected) + "' is not a regular expression";
            return std::nullopt;
        }
    }
    return e;
}

// Follows dot-separated segments: `rows.2.length` takes the key `rows`, its third element, then
// that element's size. An empty path gives the root itself.
json resolve_path(const json& root, const std::string& path) {
    const json* at = &root;
    std::size_t start = 0;
    json length;
    while (start <= path.size() && !path.empty()) {
        const std::size_t dot = path.find('.', start);
        const std::string seg = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (at->is_object() && at->contains(seg)) {
            // Object keys are tried first, so a key that is really named `length` or `2` is found
            // as a key.
            at = &(*at)[seg];
        } else if (at->is_array() && !seg.empty() && std::all_of(seg.begin(), seg.end(), ::isdigit) &&
                   seg.size() < 9 && std::stoul(seg) < at->size()) {
            // The limit of 8 digits keeps `stoul` from overflowing before the index is compared
            // with the size.
            at = &(*at)[std::stoul(seg)];
        } else if (seg == "length" && (at->is_array() || at->is_string())) {
            // Kept in a variable outside the loop because `at` points to it until the return. For
            // a text this counts bytes, not characters.
            length = at->is_array() ? at->size() : at->get_ref<const std::string&>().size();
            at = &length;
        } else {
            return json();
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return *at;
}

bool holds(const Expectation& e, const json& actual) {
    const json& x = e.expected;
    if (e.op == "==") return equal(x, actual);
    // A missing value is null, so it passes `!=` against anything but null.
    if (e.op == "!=") return !equal(x, actual);
    if (e.op == "contains") {
        if (actual.is_array())
            return std::any_of(actual.begin(), actual.end(), [&](const json& item) { return equal(x, item); });
        return actual.is_string() && actual.get_ref<const std::string&>().find(as_text(x)) != std::string::npos;
    }
    if (e.op == "matches") {
        if (actual.is_null()) return false;
        // The whole text has to match: `Rate` does not match "Rate this app", but `Rate.*` does.
        return std::regex_match(as_text(actual), std::regex(as_text(x), std::regex::ECMAScript));
    }
    // Ordering: numbers when both read as numbers, else texts.
    int cmp;
    auto a = as_number(actual), b = as_number(x);
    if (a && b) {
        // Near values count as equal, so `<=` and `>=` hold for them and `<` and `>` do not. The
        // texts "10" and "9" are ordered as numbers here.
        cmp = near(*a, *b) ? 0 : (*a < *b ? -1 : 1);
    } else if (actual.is_string() && x.is_string()) {
        cmp = actual.get<std::string>().compare(x.get<std::string>());
    } else {
        // Values that cannot be ordered, such as null against 5, fail all four operators.
        return false;
    }
    if (e.op == "<") return cmp < 0;
    if (e.op == "<=") return cmp <= 0;
    if (e.op == ">") return cmp > 0;
    return cmp >= 0;
}

}  // namespace quillo::sim
