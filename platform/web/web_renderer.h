// Plays a frame's recorded drawing (platform::DrawOp) onto the page's screen, band by band: the
// view is mapped onto the letterboxed screen by the page, the ops go across one call each, in room
// coordinates. Art sprites are named to the page once and drawn by id after that.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/common/screen_bands.h"
#include "platform/common/frame_damage.h"
#include "platform/hosted_app.h"
#include "platform/picture_catalogue.h"
#include "platform/view.h"

namespace quillo::platform::web {

class WebRenderer {
public:
    explicit WebRenderer(const platform::TextMetrics& metrics) : metrics_(metrics) {}

    // Which ops of a list to draw, by index; none given: all of them.
    using OpFilter = std::function<bool(std::size_t index)>;

    // A frame's view and ground, painted whole or (as its bands say) in parts, all of which lie
    // in `painted` (screen pixels); true when the parts are painted in the page's patch, one
    // canvas whatever bands they cross.
    bool begin(const platform::FrameScene& scene, bool whole, const platform::common::PixelRect& painted);
    // One band of the screen: its ground where the band is painted, then the ops drawn into it.
    void begin_band(const platform::common::BandPaint& band);
    // The ops `draw` keeps, into the band begun.
    void draw(const std::vector<platform::DrawOp>& ops, const OpFilter* draw = nullptr);
    void end_band();
    // Tells the page the words of every text op of the frame, drawn again or not, so the words of
    // the frame shown are known whatever was painted; nothing when they are laid out as the last
    // told were (a blink), so a still screen's frame does not copy out its words again.
    void tell_texts(const std::vector<const std::vector<platform::DrawOp>*>& lists);
    void end();

    // The page's id of an art sprite (registered on first use).
    int sprite_id(const platform::Sprite& s);
    // Whether the art of every sprite these ops draw (and of the backdrop) is in the page: the
    // art a first visit loads after its first frame may not have come yet.
    bool art_ready(const platform::Sprite* backdrop, const std::vector<const std::vector<platform::DrawOp>*>& lists);

private:
    // Each laid-out line of a text op, at its offset from the op's point.
    void each_line(const platform::DrawOp& op,
                   const std::function<void(std::string_view line, double left, double top)>& fn) const;
    void draw_text(const platform::DrawOp& op);

    // What decides a text op's lines.
    struct TextLayout {
        std::string text;
        platform::Font font;
        double wrap_width;
    };

    const platform::TextMetrics& metrics_;
    std::map<const platform::Sprite*, int> sprite_ids_;
    std::vector<TextLayout> told_;  // the texts last told to the page
};

}  // namespace quillo::platform::web
