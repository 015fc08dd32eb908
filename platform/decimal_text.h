// Numbers as text with "." as the decimal point whatever locale the process runs in: the settings
// file, the converter's figures and the dialogs' number entries all read and write through here.
// (The browser's C++ library has no floating std::to_chars/std::from_chars, so these run the C
// library's own reading and writing under the classic locale, for this thread only.)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillo::platform {

struct DecimalRead {
    double value = 0;
    std::size_t length = 0;     // of the number read at the text's start; 0 when there is none
    bool out_of_range = false;  // the number is beyond a double: value is ±HUGE_VAL or tiny
};

// strtod's reading of the number at the start of `text` (blanks first allowed, as strtod's).
DecimalRead read_decimal(std::string_view text);
// printf's writing of one number: `format` holds one conversion of a double ("%.15g").
std::string write_decimal(const char* format, double value);
// The number with exactly `decimals` digits after the point ("%.*f").
std::string write_fixed(double value, int decimals);

}  // namespace quillo::platform
