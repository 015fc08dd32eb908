// A headless platform whose storage area is a fresh temporary folder: for tests of what the app
// keeps on disk (the settings file, language files). Text is measured flat; nothing here draws.
#pragma once

#include "platform/headless/headless_platform.h"
#include "support/temp_folder.h"

namespace quillo::testing_support {

class FlatMetrics final : public platform::TextMetrics {
public:
    double line_width(platform::Font, std::string_view line) const override { return 10.0 * line.size(); }
    double line_height(platform::Font) const override { return 20; }
};

struct HeadlessStore {
    TempFolder folder;
    FlatMetrics metrics;
    platform::headless::HeadlessPlatform platform{folder.path().string(), metrics};
};

}  // namespace quillo::testing_support
