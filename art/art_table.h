// The one table of every picture the app draws: its name, size, origin and frame count.
// Hit tests (bounding boxes) come from here, so the headless and window backends agree.
#pragma once

#include <string_view>

#include "platform/picture_catalogue.h"

namespace quillo::art {

using Sprite = platform::Sprite;

// The picture called name, or nullptr when the table has none.
const Sprite* find(std::string_view name);

// The table as the runtime sees it.
const platform::PictureCatalogue& catalogue();

}  // namespace quillo::art
