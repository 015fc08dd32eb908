#include "art/art_table.h"

namespace quillo::art {
namespace {

// name, width, height, origin x, origin y, frames. Keep sorted by screen, then by name.
// Each subsystem lists its pictures in its own file; a name is unique across all of them.
constexpr Sprite kSprites[] = {
#include "art/sprites_common.inc"
#include "art/sprites_shell.inc"
#include "art/sprites_digital.inc"
#include "art/sprites_visual.inc"
#include "art/sprites_fake.inc"
#include "art/sprites_converter.inc"
#include "art/sprites_widgets.inc"
#include "art/sprites_ads.inc"
#include "art/sprites_engage.inc"
};
}  // namespace

const Sprite* find(std::string_view name) {
    for (const auto& s : kSprites)
        if (s.name == name) return &s;
    return nullptr;
}

namespace {
class Table final : public platform::PictureCatalogue {
public:
    const Sprite* find(std::string_view name) const override { return art::find(name); }
};
}  // namespace

const platform::PictureCatalogue& catalogue() {
    static const Table table;
    return table;
}

}  // namespace quillo::art
