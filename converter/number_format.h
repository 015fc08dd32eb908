// The converter's own number form: how a conversion result becomes the text its result panel
// shows. It starts from the decimals setting, drops trailing zeros, and gives small values as
// many decimals as their last non-zero digit needs. The scales' readouts do not use it.
#pragma once

#include <string>

namespace quillo::converter {

// Decimals the formatter ever writes.
inline constexpr int kMaxDecimals = 15;
// Characters a trimmed result keeps (point and sign included), unless its whole part is longer.
inline constexpr std::size_t kKeptCharacters = 15;

// x with exactly `decimals` digits after the point (0 to 15; none and no point for 0), rounded
// to the nearest (an exact tie, such as 0.125 to 2 decimals, goes to the even digit), always
// with "." as the point whatever the locale, a leading "-" for negatives, no grouping.
std::string fixed_text(double x, int decimals);

// The result text of x with the decimals setting `decimals` (0 to 3):
//   - x under 1 that the setting writes ending in "0": the fewest decimals from 15 down to 2
//     that end in a non-zero digit, else 2 ("0.001", "0.50", "0.00");
//   - otherwise a text with a point ending in "0": x with 15 decimals cut to its first 15
//     characters, trailing zeros and then a bare point removed ("2.5", "1000",
//     "2.2046226218487"); a whole part of 15 or more characters is kept whole and alone;
//   - otherwise the setting's text as it is ("0.33", "453.59").
std::string parse_number(double x, int decimals);

}  // namespace quillo::converter
