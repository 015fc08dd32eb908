// How the scales and the converter turn text settings (calweight, sensitivity, decimals, the
// stored values) into numbers. The text fields let some odd texts through and a settings file
// can be edited by hand, so every text gives a usable number: none crashes a readout or prints
// garbage.
#pragma once

#include <string_view>

namespace quillo::shell {

// An amount in a setting (calweight in mg, sensitivity in percent): the text's leading number;
// 0 when there is none, or when it is negative or not finite.
double setting_amount(std::string_view text);

// The most digits after the point a readout shows; the decimal-places field stores no more.
inline constexpr int kMostDecimals = 3;

// The digits after the point in readouts: the whole part of the text's leading number, kept
// within 0..kMostDecimals; 0 when there is none (an empty decimals setting shows whole numbers).
int setting_decimals(std::string_view text);

// The visual photo's display angle: the nearest quarter turn to the degrees, modulo 360, so
// always 0, 90, 180 or 270 (0 for a value that is no finite number).
int quarter_turn(double degrees);

}  // namespace quillo::shell
