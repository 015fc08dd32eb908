// Addresses of the demonstration videos, which the maker's link service serves. The help page
// opens the digital scale's; the scale screens may open either.
#pragma once

#include <string>

#include "shell/config.h"

namespace quillo::engage {

inline constexpr int kDigitalScaleVideo = 1;
inline constexpr int kVisualScaleVideo = 2;

// The link service's address for video `ind` (kDigitalScaleVideo or kVisualScaleVideo).
std::string demo_video_url(const shell::Config& config, int ind);

}  // namespace quillo::engage
