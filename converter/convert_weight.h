// The conversion the Convert button runs: the value text in the from-unit as the result text
// in the to-unit, or the message that says why there is none.
#pragma once

#include <string>
#include <string_view>

namespace quillo::shell { struct App; }

namespace quillo::converter {

struct Conversion {
    std::string result;  // the result text; empty when refused
    std::string error;   // the message shown instead; empty when there is a result
};

// The value text read as a number (see value_text.h), converted from `from` to `to` and written
// by parse_number with `decimals`. A value that is not a number, or a value or result too large
// to hold, gives no result.
Conversion convert_texts(std::string_view value, std::string_view from, std::string_view to, int decimals);

// Reads the converter page's value and unit fields and stores the result in converted_value;
// a refused value shows its message and leaves no result.
void convert_weight(shell::App& app);

}  // namespace quillo::converter
