// How a scenario line splits into words: the verb, its blank-separated arguments, and the
// rest of the line for commands whose last argument is a TEXT.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillo::sim {

struct Words {
    std::string verb;
    std::vector<std::string> args;
    std::string rest;  // everything after the verb and its following blanks, as it stands
};

// Each word is copied once (a TEXT may run to a mebibyte: a web page's title).
Words split_words(std::string_view line);
// `text` without its first `skip` words and the blanks after them.
std::string tail(std::string_view text, int skip);
// A TEXT argument: as it stands, or one JSON string when it begins with a double quote.
std::string text_argument(std::string text);
// A number that is the whole text (finite), and a whole number from 0 to 1e9.
std::optional<double> parse_number(const std::string& text);
std::optional<long> parse_count(const std::string& text);
// A seed: any whole number from 0 to 2^64 - 1 (digits only), or a count as above.
std::optional<std::uint64_t> parse_seed(const std::string& text);
// An HTTP body: the two characters \n stand for a line break.
std::string unescape_body(const std::string& text);

}  // namespace quillo::sim
