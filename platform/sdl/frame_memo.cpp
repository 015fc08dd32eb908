/*
 * Decides whether a frame would draw just as the remembered one did. FrameMemo::changed sets the
 * view, backdrop, background, letterbox and both op lists against its stored copies, and same_op
 * and same_style do the field-by-field work. Only a difference updates the stored copies.
 */
#include "platform/sdl/frame_memo.h"

#include <algorithm>

namespace quillo::platform::sdl {
namespace {

bool same_style(const platform::TextStyle& a, const platform::TextStyle& b) {
    return a.font == b.font && a.halign == b.halign && a.valign == b.valign && a.color == b.color &&
           a.alpha == b.alpha && a.wrap_width == b.wrap_width && a.line_sep == b.line_sep && a.xscale == b.xscale &&
           a.yscale == b.yscale && a.angle == b.angle;
}

// The sizes are compared first because std::equal walks b for as long as a lasts and would run
// past a shorter b. Order counts too: the same ops in another order are a change.
bool same_ops(const std::vector<platform::DrawOp>& a, const std::vector<platform::DrawOp>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same_op);
}

}  // namespace

// A field missing from this chain would let a change in it go unseen and leave the old picture
// standing.
bool same_op(const platform::DrawOp& a, const platform::DrawOp& b) {
    return a.kind == b.kind && a.sprite == b.sprite && a.picture == b.picture && a.frame == b.frame && a.x == b.x &&
           a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2 && a.xscale == b.xscale && a.yscale == b.yscale &&
           a.angle == b.angle && a.alpha == b.alpha && a.color == b.color && a.outline == b.outline &&
           a.width == b.width && a.text == b.text && same_style(a.style, b.style);
}

bool FrameMemo::changed(const FrameScene& scene, const std::vector<platform::DrawOp>& layers, const Letterbox& box) {
    static const std::vector<platform::DrawOp> none;
    const std::vector<platform::DrawOp>& ops = scene.ops ? *scene.ops : none;
    // valid_ is false at the start and after forget(), so that call reports a change whatever the
    // stored values are.
    const bool same = valid_ && view_[0] == scene.view_x && view_[1] == scene.view_y && view_[2] == scene.view_w &&
                      view_[3] == scene.view_h && backdrop_ == scene.backdrop && background_ == scene.background &&
                      box_.x == box.x && box_.y == box.y && box_.w == box.w && box_.h == box.h &&
                      same_ops(ops_, ops) && same_ops(layers_, layers);
    if (same) return false;
    valid_ = true;
    ops_ = ops;
    layers_ = layers;
    view_[0] = scene.view_x, view_[1] = scene.view_y, view_[2] = scene.view_w, view_[3] = scene.view_h;
    backdrop_ = scene.backdrop;
    background_ = scene.background;
    box_ = box;
    return true;
}

}  // namespace quillo::platform::sdl
