// Plays a frame's recorded drawing (platform::DrawOp) onto the page's canvas: the view is
// mapped onto the letterboxed canvas by the page, the ops go across one call each, in room
// coordinates. Art sprites are named to the page once and drawn by id after that.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/frame_damage.h"
#include "platform/hosted_app.h"
#include "platform/picture_catalogue.h"
#include "platform/view.h"

namespace quillo::platform::web {

class WebRenderer {
public:
    explicit WebRenderer(const platform::TextMetrics& metrics) : metrics_(metrics) {}

    // Which ops of a list to draw, by index; none given: all of them.
    using OpFilter = std::function<bool(std::size_t index)>;

    // A whole frame, or (with boxes) only the ground inside those view boxes.
    void begin(const platform::FrameScene& scene, const std::vector<platform::ViewRect>* boxes = nullptr);
    // The ops `draw` keeps; the texts of those it leaves out are still told to the page, which
    // keeps the words of the frame shown.
    void draw(const std::vector<platform::DrawOp>& ops, const OpFilter* draw = nullptr);
    void end();

    // The page's id of an art sprite (registered on first use).
    int sprite_id(const platform::Sprite& s);

private:
    void draw_text(const platform::DrawOp& op, bool painted);

    const platform::TextMetrics& metrics_;
    std::map<const platform::Sprite*, int> sprite_ids_;
};

}  // namespace quillo::platform::web
