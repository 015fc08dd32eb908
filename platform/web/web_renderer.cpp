#include "platform/web/web_renderer.h"

#include "platform/web/web_bridge.h"

namespace quillo::platform::web {

int WebRenderer::sprite_id(const platform::Sprite& s) {
    // The key is the sprite's address, not its name, so a Sprite has to stay where it is while
    // this renderer lives. The 0 only holds the place until the page's id is stored.
    auto [it, fresh] = sprite_ids_.try_emplace(&s, 0);
    if (fresh) it->second = qw_sprite_id(s.name.data(), s.name.size(), s.width, s.height, s.frames);
    return it->second;
}

bool WebRenderer::art_ready(const platform::Sprite* backdrop,
                            const std::vector<const std::vector<platform::DrawOp>*>& lists) {
    // Naming each sprite to the page is what asks for its art.
    if (backdrop) sprite_id(*backdrop);
    for (const auto* ops : lists)
        for (const platform::DrawOp& op : *ops)
            if (op.kind == platform::DrawOp::Kind::sprite && op.sprite) sprite_id(*op.sprite);
    if (!qw_art_waiting()) return true;
    if (backdrop && qw_sprite_waiting(sprite_id(*backdrop))) return false;
    for (const auto* ops : lists)
        for (const platform::DrawOp& op : *ops)
            if (op.kind == platform::DrawOp::Kind::sprite && op.sprite && qw_sprite_waiting(sprite_id(*op.sprite)))
                return false;
    return true;
}

bool WebRenderer::begin(const platform::FrameScene& scene, bool whole, const platform::common::PixelRect& painted) {
    const int box[4] = {painted.x, painted.y, painted.w, painted.h};
    return qw_begin_frame(scene.view_x, scene.view_y, scene.view_w > 0 ? scene.view_w : kViewWidth,
                   scene.view_h > 0 ? scene.view_h : kViewHeight, scene.background.r, scene.background.g,
                   scene.background.b, scene.backdrop ? sprite_id(*scene.backdrop) : 0, whole ? 1 : 0, box) != 0;
}

void WebRenderer::begin_band(const platform::common::BandPaint& band) {
    std::vector<int> parts;
    parts.reserve(band.parts.size() * 4);
    for (const platform::common::PixelRect& p : band.parts) parts.insert(parts.end(), {p.x, p.y, p.w, p.h});
    // The count is of rectangles, not ints: two parts send eight ints and the count 2.
    qw_begin_band(band.band, band.whole ? 1 : 0, parts.data(), static_cast<int>(band.parts.size()));
}

void WebRenderer::end_band() { qw_end_band(); }

void WebRenderer::end() { qw_end_frame(); }

void WebRenderer::tell_texts(const std::vector<const std::vector<platform::DrawOp>*>& lists) {
    const auto each_text = [&](auto&& fn) {
        for (const auto* ops : lists)
            for (const platform::DrawOp& op : *ops)
                if (op.kind == platform::DrawOp::Kind::text) fn(op);
    };
    // Compared where the ops stand, so a frame whose words are the last told copies none.
    std::size_t k = 0;
    bool same = true;
    each_text([&](const platform::DrawOp& op) {
        same = same && k < told_.size() && told_[k].text == op.text && told_[k].font == op.style.font &&
               told_[k].wrap_width == op.style.wrap_width;
        ++k;
    });
    if (same && k == told_.size()) return;
    told_.clear();
    qw_frame_texts_anew();
    each_text([&](const platform::DrawOp& op) {
        told_.push_back({op.text, op.style.font, op.style.wrap_width});
        each_line(op, [](std::string_view line, double, double) { qw_frame_text(line.data(), line.size()); });
    });
}

void WebRenderer::draw(const std::vector<platform::DrawOp>& ops, const OpFilter* draw) {
    using K = platform::DrawOp::Kind;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const platform::DrawOp& op = ops[i];
        // The filter gets the index in the full list, so skipped ops do not shift the numbering.
        if (draw && !(*draw)(i)) continue;
        const platform::Color c = op.color;
        switch (op.kind) {
            case K::sprite:
                if (op.sprite)
                    qw_draw_sprite(sprite_id(*op.sprite), op.frame, op.x, op.y, op.sprite->origin_x,
                                   op.sprite->origin_y, op.xscale, op.yscale, op.angle, c.r, c.g, c.b, op.alpha);
                break;
            case K::picture:
                qw_draw_picture(op.picture, op.x, op.y, op.xscale, op.yscale, op.angle, c.r, c.g, c.b, op.alpha);
                break;
            case K::rect: qw_draw_rect(op.x, op.y, op.x2, op.y2, c.r, c.g, c.b, op.alpha, op.outline); break;
            case K::line: qw_draw_line(op.x, op.y, op.x2, op.y2, c.r, c.g, c.b, op.alpha, op.width); break;
            case K::circle: qw_draw_circle(op.x, op.y, op.x2, c.r, c.g, c.b, op.alpha, op.outline); break;
            case K::text: draw_text(op); break;
        }
    }
}

// The same line breaking, alignment and line steps as the window's renderer.
void WebRenderer::each_line(const platform::DrawOp& op,
                            const std::function<void(std::string_view line, double left, double top)>& fn) const {
    const platform::TextStyle& st = op.style;
    if (op.text.empty() || st.alpha <= 0) return;
    const auto lines = platform::layout_lines(metrics_, st.font, op.text, st.wrap_width);
    const double step = st.line_sep > 0 ? st.line_sep : metrics_.line_height(st.font);
    const double total = step * static_cast<double>(lines.size());
    // Three lines with a step of 20 give a total of 60: middle alignment starts at -30 and bottom
    // at -60.
    double top = st.valign == platform::VAlign::top ? 0 : st.valign == platform::VAlign::middle ? -total / 2 : -total;
    for (const auto& line : lines) {
        // An empty line is not passed on but still moves top down a step, so blank lines keep
        // their space.
        if (!line.empty()) {
            const double w = metrics_.line_width(st.font, line);
            const double left =
                st.halign == platform::HAlign::left ? 0 : st.halign == platform::HAlign::center ? -w / 2 : -w;
            fn(line, left, top);
        }
        top += step;
    }
}

void WebRenderer::draw_text(const platform::DrawOp& op) {
    const platform::TextStyle& st = op.style;
    const int bold = platform::font_bold(st.font), size = platform::font_size(st.font);
    each_line(op, [&](std::string_view line, double left, double top) {
        // The offsets are measured unscaled and sent apart from the op's point, next to the scale
        // and angle.
        qw_draw_text_line(line.data(), line.size(), bold, size, op.x, op.y, left, top, st.xscale, st.yscale,
                          st.angle, st.color.r, st.color.g, st.color.b, st.alpha);
    });
}

}  // namespace quillo::platform::web
