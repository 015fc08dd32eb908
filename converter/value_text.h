// The converter's value text: which typed answers the value field takes, and how its text reads
// as a number when a conversion runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "widgets/field_rules.h"

namespace quillo::converter {

inline constexpr const char* kSymbolsMessage = "Error: value contains symbols!";
inline constexpr const char* kNotANumberMessage = "Error: value is not a number!";
inline constexpr const char* kTooLargeMessage = "Error: value is too large!";

// A typed answer, blanks trimmed from both ends: empty keeps the value, one with a symbol is
// refused (so "-5" and "+5" are), anything else is stored, even when it is not a number.
widgets::Verdict check_value_answer(std::string_view answer);

// The value text as a number: digits with at most one decimal mark, blanks around allowed. The
// mark is "." or, when the text has no point, a single "," ("1,5" is 1.5; the page never
// groups digits, so a comma can only be a decimal mark). Letters, inner blanks, two marks or
// no digit at all are not a number. A number beyond the range of reals reads as infinity.
std::optional<double> read_value(std::string_view text);

}  // namespace quillo::converter
