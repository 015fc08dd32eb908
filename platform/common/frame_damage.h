// What changed on screen from one frame to the next, so a backend repaints only that. A still
// frame (the same drawing as the last) needs nothing; a reading that moves needs its own box.
//
//   FrameDamage damage(metrics);
//   damage.compare(look, {{&ops, view_x, view_y}, {&overlays, 0, 0}}, pictures, px_per_room);
//   if (damage.none()) skip;                      // nothing changed: no drawing, no present
//   else if (damage.full()) draw everything;
//   else for each rect in damage.rects(): ground, then every op with damage.touches(layer, i)
//
// A frame is compared op by op, in order: an op of the last frame without its equal in this one
// (in the same order), and an op of this one without its equal in the last, damage their boxes.
// Any pixel outside those boxes is covered by the same ops in the same order both times, so it
// is unchanged. Boxes are conservative (antialiasing, glyph overhang) and in view coordinates:
// (0, 0) is the view's top-left corner, whatever each layer's own view origin.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/canvas.h"

namespace quillo::platform {

struct ViewRect {
    double l = 0, t = 0, r = 0, b = 0;
    bool empty() const { return r <= l || b <= t; }
    double area() const { return empty() ? 0 : (r - l) * (b - t); }
    bool meets(const ViewRect& o) const { return !empty() && !o.empty() && l < o.r && o.l < r && t < o.b && o.t < b; }
};

// What a frame's ground is: the view it is seen through, its colour and backdrop.
struct FrameLook {
    double view_x = 0, view_y = 0, view_w = 0, view_h = 0;
    const Sprite* backdrop = nullptr;
    Color background = colors::black;
    friend bool operator==(const FrameLook&, const FrameLook&) = default;
};

// One list of ops drawn on the frame, with the room point its view starts at.
struct OpLayer {
    const std::vector<DrawOp>* ops = nullptr;
    double view_x = 0, view_y = 0;
};

// What the backend knows of a platform picture: its size, and a token that changes whenever its
// pixels do (a picture replaced under the same id is then repainted).
struct PictureFacts {
    bool known = false;
    int w = 0, h = 0;
    std::uintptr_t version = 0;
};
using PictureLookup = std::function<PictureFacts(int picture)>;

// Whether two ops draw the same.
bool same_op(const DrawOp& a, const DrawOp& b);

// The box an op may touch, in room coordinates, `margin` room pixels wider all round. Empty when
// it draws nothing.
ViewRect op_bounds(const DrawOp& op, const TextMetrics& metrics, const PictureFacts& picture, double margin);

class FrameDamage {
public:
    explicit FrameDamage(const TextMetrics& metrics) : metrics_(metrics) {}

    // Compares this frame with the last one compared (and remembers it). `px_per_room` is the
    // output's scale: boxes grow by a few output pixels for antialiasing.
    void compare(const FrameLook& look, std::initializer_list<OpLayer> layers, const PictureLookup& pictures,
                 double px_per_room);
    // The next compare() counts as a first frame: all of it is damaged (a window exposed or
    // resized, a canvas cleared).
    void forget() { valid_ = false; }

    bool full() const { return full_; }
    bool none() const { return !full_ && rects_.empty(); }
    // The damaged boxes (view coordinates, inside the view, not overlapping), when not full().
    const std::vector<ViewRect>& rects() const { return rects_; }
    // Whether op `index` of layer `layer` of this frame must be drawn to repaint the damage.
    bool touches(std::size_t layer, std::size_t index);
    // The view box op `index` of layer `layer` of this frame may touch (measured once, when asked
    // for); empty when it draws nothing.
    ViewRect box(std::size_t layer, std::size_t index);

private:
    struct Entry {
        std::size_t layer = 0;
        DrawOp op;
        PictureFacts picture;
        double view_x = 0, view_y = 0, margin = 0;
        bool boxed = false;  // a whole frame needs no boxes: they are measured when asked for
        ViewRect box;        // view coordinates
    };
    static bool same_entry(const Entry& a, const Entry& b);
    const ViewRect& box_of(Entry& e) const;
    void damage_unmatched(std::vector<Entry>& before, std::vector<Entry>& now);
    void settle_rects();

    const TextMetrics& metrics_;
    bool valid_ = false, full_ = true;
    FrameLook look_;
    std::vector<Entry> last_, now_;
    std::vector<std::size_t> layer_start_;  // index in now_ of each layer's first op
    std::vector<ViewRect> rects_;
};

}  // namespace quillo::platform
