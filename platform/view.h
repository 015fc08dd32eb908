// The app's fixed view: every screen is 640 room pixels wide and shows 1137 of them in height,
// at one frame rate. Backends size windows, screenshots and overlays from these.
#pragma once

namespace quillo::platform {

inline constexpr int kFrameRate = 60;
inline constexpr int kViewWidth = 640;
inline constexpr int kViewHeight = 1137;

}  // namespace quillo::platform
