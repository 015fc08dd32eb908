#include "converter/convertinfo.h"

#include <string>

namespace quillo::converter {
namespace {
constexpr double kSubjectDy = -14, kPromotionDy = 24;
}

convertinfo::convertinfo(shell::App& app) : Obj(app, "convertinfo") { set_sprite("spr_convertinfo"); }

void convertinfo::on_draw(platform::Canvas& canvas) {
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    draw_self(canvas);
    canvas.text(x, y + kSubjectDy, std::string("Converting ") + kSubject,
                TextStyle{Font::large, HAlign::center, VAlign::middle, platform::colors::yellow});
    canvas.text(x, y + kPromotionDy, kPromotion,
                TextStyle{Font::small, HAlign::center, VAlign::middle, platform::colors::silver});
}

}  // namespace quillo::converter
