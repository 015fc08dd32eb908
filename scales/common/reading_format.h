// The reading format: the one text every scale readout shows for a weight (the digital, fake
// and visual scales all call it).
#pragma once

#include <string>
#include <string_view>

namespace quillo::scales {

// The weight (mg) in the display unit, fixed-point with `decimals` digits after the point (no
// point for 0), no leading blanks: 6000 mg in "Grams" with "2" is "6.00". An odd units or
// decimals text reads as weight_units.h and setting_numbers.h say; a weight that is not a
// finite number shows as 0, and one that rounds to zero never shows a minus sign.
std::string reading_format(double weight_mg, std::string_view units, std::string_view decimals);
// The reading as it is read out: the number with its unit's name after it ("6.00 Grams").
std::string spoken_reading(double weight_mg, std::string_view units, std::string_view decimals);

}  // namespace quillo::scales
