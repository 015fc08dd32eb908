#include "platform/common/frame_damage.h"

#include <algorithm>
#include <cmath>

namespace quillo::platform {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Output pixels a box grows by: linear filtering and antialiased edges reach one pixel out.
constexpr double kEdgePixels = 2;
// Middle parts longer than this (ops on each side) are not aligned op by op: all of it is damaged.
constexpr std::size_t kAlignLimit = 600;
// Past this many boxes, or this share of the view, one whole repaint is cheaper.
constexpr std::size_t kMaxRects = 12;
constexpr double kFullShare = 0.6;

bool same_style(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.halign == b.halign && a.valign == b.valign && a.color == b.color &&
           a.alpha == b.alpha && a.wrap_width == b.wrap_width && a.line_sep == b.line_sep && a.xscale == b.xscale &&
           a.yscale == b.yscale && a.angle == b.angle;
}

ViewRect grown(ViewRect r, double by) { return {r.l - by, r.t - by, r.r + by, r.b + by}; }

ViewRect united(const ViewRect& a, const ViewRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.l, b.l), std::min(a.t, b.t), std::max(a.r, b.r), std::max(a.b, b.b)};
}

// The box of a w x h rectangle whose point (ox, oy) stands at (x, y), scaled, then turned
// counter-clockwise (screen y down) about (x, y).
ViewRect placed_box(double x, double y, double left, double top, double w, double h, double xs, double ys,
                    double angle) {
    const double xa = left * xs, xb = (left + w) * xs, ya = top * ys, yb = (top + h) * ys;
    if (angle == 0) return {x + std::min(xa, xb), y + std::min(ya, yb), x + std::max(xa, xb), y + std::max(ya, yb)};
    const double a = -angle * kPi / 180, c = std::cos(a), s = std::sin(a);
    ViewRect box{1e300, 1e300, -1e300, -1e300};
    for (double px : {xa, xb})
        for (double py : {ya, yb}) {
            const double rx = x + px * c - py * s, ry = y + px * s + py * c;
            box = {std::min(box.l, rx), std::min(box.t, ry), std::max(box.r, rx), std::max(box.b, ry)};
        }
    return box;
}

ViewRect text_box(const DrawOp& op, const TextMetrics& m) {
    const TextStyle& st = op.style;
    if (op.text.empty() || st.alpha <= 0) return {};
    const auto lines = layout_lines(m, st.font, op.text, st.wrap_width);
    const double step = st.line_sep > 0 ? st.line_sep : m.line_height(st.font);
    const double total = step * static_cast<double>(lines.size());
    const double top = st.valign == VAlign::top ? 0 : st.valign == VAlign::middle ? -total / 2 : -total;
    double left = 0, right = 0;
    bool first = true;
    for (const auto& line : lines) {
        const double w = m.line_width(st.font, line);
        const double l = st.halign == HAlign::left ? 0 : st.halign == HAlign::center ? -w / 2 : -w;
        left = first ? l : std::min(left, l);
        right = first ? l + w : std::max(right, l + w);
        first = false;
    }
    // Glyphs overhang their advance (and a line's last step may be shorter than a glyph's
    // height): a fifth of the type's size all round holds them.
    const double over = font_size(st.font) * 0.2;
    const double h = std::max(total, m.line_height(st.font) * static_cast<double>(lines.size()));
    return placed_box(op.x, op.y, left - over, top - over, right - left + 2 * over, h + 2 * over, st.xscale,
                      st.yscale, st.angle);
}

}  // namespace

bool same_op(const DrawOp& a, const DrawOp& b) {
    return a.kind == b.kind && a.sprite == b.sprite && a.picture == b.picture && a.frame == b.frame && a.x == b.x &&
           a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2 && a.xscale == b.xscale && a.yscale == b.yscale &&
           a.angle == b.angle && a.alpha == b.alpha && a.color == b.color && a.outline == b.outline &&
           a.width == b.width && a.text == b.text && same_style(a.style, b.style);
}

ViewRect op_bounds(const DrawOp& op, const TextMetrics& metrics, const PictureFacts& picture, double margin) {
    using K = DrawOp::Kind;
    ViewRect box;
    switch (op.kind) {
        case K::sprite:
            if (op.sprite && op.xscale != 0 && op.yscale != 0 && op.alpha > 0)
                box = placed_box(op.x, op.y, -op.sprite->origin_x, -op.sprite->origin_y, op.sprite->width,
                                 op.sprite->height, op.xscale, op.yscale, op.angle);
            break;
        case K::picture:
            if (picture.known && op.xscale != 0 && op.yscale != 0 && op.alpha > 0)
                box = placed_box(op.x, op.y, 0, 0, picture.w, picture.h, op.xscale, op.yscale, op.angle);
            break;
        case K::rect:
            box = {std::min(op.x, op.x2), std::min(op.y, op.y2), std::max(op.x, op.x2), std::max(op.y, op.y2)};
            break;
        case K::line: {
            const double half = std::max(op.width, 1.0) / 2;
            box = {std::min(op.x, op.x2) - half, std::min(op.y, op.y2) - half, std::max(op.x, op.x2) + half,
                   std::max(op.y, op.y2) + half};
            break;
        }
        case K::circle:
            if (op.x2 > 0) box = {op.x - op.x2, op.y - op.x2, op.x + op.x2, op.y + op.x2};
            break;
        case K::text: box = text_box(op, metrics); break;
    }
    // Zero-width rectangles and lines still light an edge pixel.
    if (op.kind == K::rect || op.kind == K::line) return grown(box, margin);
    return box.empty() ? ViewRect{} : grown(box, margin);
}

bool FrameDamage::same_entry(const Entry& a, const Entry& b) {
    return a.layer == b.layer && a.picture.version == b.picture.version && same_op(a.op, b.op);
}

const ViewRect& FrameDamage::box_of(Entry& e) const {
    if (!e.boxed) {
        const ViewRect b = op_bounds(e.op, metrics_, e.picture, e.margin);
        e.box = b.empty() ? b : ViewRect{b.l - e.view_x, b.t - e.view_y, b.r - e.view_x, b.b - e.view_y};
        e.boxed = true;
    }
    return e.box;
}

void FrameDamage::compare(const FrameLook& look, std::initializer_list<OpLayer> layers, const PictureLookup& pictures,
                          double px_per_room) {
    auto version_of = [&](const DrawOp& op) {
        return op.kind == DrawOp::Kind::picture && pictures ? pictures(op.picture).version : 0;
    };
    // A still frame is found without copying or measuring anything.
    bool same = valid_ && look == look_;
    std::size_t k = 0;
    for (std::size_t li = 0; same && li < layers.size(); ++li) {
        const OpLayer& layer = layers.begin()[li];
        if (!layer.ops) continue;
        for (const DrawOp& op : *layer.ops) {
            if (k >= last_.size() || last_[k].layer != li || !same_op(last_[k].op, op) ||
                last_[k].picture.version != version_of(op)) {
                same = false;
                break;
            }
            ++k;
        }
    }
    if (same && k == last_.size()) {
        full_ = false;
        rects_.clear();
        return;
    }

    const double margin = kEdgePixels / std::max(px_per_room, 1e-3);
    now_.clear();
    layer_start_.clear();
    for (std::size_t li = 0; li < layers.size(); ++li) {
        const OpLayer& layer = layers.begin()[li];
        layer_start_.push_back(now_.size());
        if (!layer.ops) continue;
        for (const DrawOp& op : *layer.ops) {
            Entry e;
            e.layer = li;
            e.op = op;
            if (op.kind == DrawOp::Kind::picture && pictures) e.picture = pictures(op.picture);
            e.view_x = layer.view_x, e.view_y = layer.view_y, e.margin = margin;
            now_.push_back(std::move(e));
        }
    }
    rects_.clear();
    full_ = !valid_ || !(look == look_);
    if (!full_) {
        damage_unmatched(last_, now_);
        settle_rects();
    }
    if (full_) rects_.clear();
    valid_ = true;
    look_ = look;
    last_.swap(now_);  // now_ is rebuilt by the next compare
}

void FrameDamage::damage_unmatched(std::vector<Entry>& before, std::vector<Entry>& now) {
    std::size_t head = 0;
    while (head < before.size() && head < now.size() && same_entry(before[head], now[head])) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < now.size() - head &&
           same_entry(before[before.size() - 1 - tail], now[now.size() - 1 - tail]))
        ++tail;
    const std::size_t n = before.size() - head - tail, m = now.size() - head - tail;
    std::vector<char> kept_before(n, 0), kept_now(m, 0);
    if (n > 0 && m > 0 && n <= kAlignLimit && m <= kAlignLimit) {
        // The longest run of equal ops in the same order (a plain table: the middle is short).
        std::vector<std::uint16_t> len((n + 1) * (m + 1), 0);
        auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return len[i * (m + 1) + j]; };
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                at(i, j) = same_entry(before[head + i], now[head + j]) ? at(i + 1, j + 1) + 1
                                                                       : std::max(at(i + 1, j), at(i, j + 1));
        for (std::size_t i = 0, j = 0; i < n && j < m;) {
            if (same_entry(before[head + i], now[head + j])) {
                kept_before[i++] = kept_now[j++] = 1;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!kept_before[i] && !box_of(before[head + i]).empty()) rects_.push_back(before[head + i].box);
    for (std::size_t j = 0; j < m; ++j)
        if (!kept_now[j] && !box_of(now[head + j]).empty()) rects_.push_back(now[head + j].box);
}

// Clips the boxes to the view and merges those that meet, so each pixel is repainted once.
void FrameDamage::settle_rects() {
    const ViewRect view{0, 0, look_.view_w > 0 ? look_.view_w : 1e9, look_.view_h > 0 ? look_.view_h : 1e9};
    std::vector<ViewRect> out;
    for (ViewRect r : rects_) {
        r = {std::max(r.l, view.l), std::max(r.t, view.t), std::min(r.r, view.r), std::min(r.b, view.b)};
        if (r.empty()) continue;
        // Merge with every box it meets until it meets none.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < out.size(); ++i)
                if (out[i].meets(r)) {
                    r = united(r, out[i]);
                    out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                    merged = true;
                    break;
                }
        }
        out.push_back(r);
    }
    double area = 0;
    for (const auto& r : out) area += r.area();
    if (out.size() > kMaxRects || area >= kFullShare * view.area()) {
        full_ = true;
        out.clear();
    }
    rects_ = std::move(out);
}

bool FrameDamage::touches(std::size_t layer, std::size_t index) {
    if (full_) return true;
    const ViewRect b = box(layer, index);
    return std::any_of(rects_.begin(), rects_.end(), [&](const ViewRect& r) { return r.meets(b); });
}

ViewRect FrameDamage::box(std::size_t layer, std::size_t index) {
    if (layer >= layer_start_.size()) return {};
    const std::size_t end = layer + 1 < layer_start_.size() ? layer_start_[layer + 1] : last_.size();
    const std::size_t k = layer_start_[layer] + index;
    return k < end && k < last_.size() ? box_of(last_[k]) : ViewRect{};
}

}  // namespace quillo::platform
