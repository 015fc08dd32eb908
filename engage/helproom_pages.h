// The pages of the help screen, by the view x of their left edge.
#pragma once

namespace quillo::engage {

inline constexpr double kHelpPageX = 0;
inline constexpr double kConsentPageX = 640;
inline constexpr double kConverterPageX = 1280;

}  // namespace quillo::engage
