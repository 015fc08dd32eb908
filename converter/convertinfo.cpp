/*
 * Draws the panel's own picture and two lines of text over it, both centred on the object's x and
 * placed by fixed offsets from its y.
 */
#include "converter/convertinfo.h"

#include <string>

namespace quillo::converter {
namespace {
constexpr double kSubjectDy = -14, kPromotionDy = 24;
}

convertinfo::convertinfo(shell::App& app) : Obj(app, "convertinfo") { set_sprite("spr_convertinfo"); }

void convertinfo::on_draw(platform::Canvas& canvas) {
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    // The picture goes first, or it would cover the text.
    draw_self(canvas);
    // Appended in place: g++ 12 misreads + on a temporary as an overflow.
    std::string subject = "Converting ";
    subject += kSubject;
    canvas.text(x, y + kSubjectDy, subject,
                TextStyle{Font::large, HAlign::center, VAlign::middle, platform::colors::yellow});
    canvas.text(x, y + kPromotionDy, kPromotion,
                TextStyle{Font::small, HAlign::center, VAlign::middle, platform::colors::silver});
}

}  // namespace quillo::converter
