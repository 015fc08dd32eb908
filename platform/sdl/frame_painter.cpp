/*
 * Paints one frame onto the renderer's output by the cheapest route that gives the right picture.
 * paint() has damage_ compare the frame with the last one, then returns at once, repaints
 * everything, or redraws only the damaged boxes through a scratch texture. The partial route needs
 * an output that keeps its pixels, which the constructor works out, and a scratch texture of the
 * output's size, which ready_scratch() keeps between frames.
 */
#include "platform/sdl/frame_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/render/ttf_text_metrics.h"

namespace quillo::platform::sdl {

FramePainter::FramePainter(SDL_Renderer* renderer, FrameRenderer& frames)
    : renderer_(renderer), frames_(frames), damage_(shared_text_metrics()) {
    // A GPU's back buffer is undefined after a present; the software renderer's output is the
    // window's own surface, which keeps what was drawn.
    SDL_RendererInfo info{};
    // Render target support is required as well, since a part is first drawn into the scratch
    // texture. If the query fails, keeps_pixels_ stays false and each changed frame is painted
    // whole.
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
        keeps_pixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

FramePainter::~FramePainter() {
    if (scratch_) SDL_DestroyTexture(scratch_);
}

// Reuses the texture while the size holds. After a failed creation scratch_ is null, so the next
// call tries again and paint() falls back to a whole frame.
bool FramePainter::ready_scratch(int w, int h) {
    if (scratch_ && scratch_w_ == w && scratch_h_ == h) return true;
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    scratch_w_ = w, scratch_h_ = h;
    // Without blending, the copy replaces the output's pixels instead of mixing with the old
    // picture beneath them.
    if (scratch_) SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_NONE);
    return scratch_ != nullptr;
}

FramePainter::Painted FramePainter::paint(const FrameScene& scene, const std::vector<platform::DrawOp>& layers,
                                          const Letterbox& box, const PictureSource* pictures) {
    // When the letterbox moves or resizes, all of the view lands on other output pixels, so the
    // last frame is no guide.
    if (box.x != last_box_.x || box.y != last_box_.y || box.w != last_box_.w || box.h != last_box_.h)
        damage_.forget();
    last_box_ = box;
    const platform::FrameLook look{scene.view_x, scene.view_y, scene.view_w, scene.view_h, scene.backdrop,
                                   scene.background};
    static const std::vector<platform::DrawOp> no_ops;
    auto facts = [pictures](int id) {
        platform::PictureFacts f;
        if (!pictures) return f;
        SDL_Surface* s = pictures->picture_surface(id);
        // The surface's address serves as the version, so a picture that gets a different surface
        // counts as changed even under the same id.
        f.version = reinterpret_cast<std::uintptr_t>(s);
        if (s) f.known = true, f.w = s->w, f.h = s->h;
        else f.known = pictures->picture_size(id, f.w, f.h);
        return f;
    };
    const double scale = scene.view_w > 0 ? box.w / scene.view_w : box.scale;
    // The order of the lists matters: the app's ops are list 0 and the layers list 1, the numbers
    // given to touches() below.
    damage_.compare(look, {{scene.ops ? scene.ops : &no_ops, scene.view_x, scene.view_y}, {&layers, 0, 0}}, facts,
                    scale);
    boxes_.clear();
    if (damage_.none()) return Painted::nothing;

    const SDL_Rect target{box.x, box.y, box.w, box.h};
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    // ready_scratch() comes last so that no texture is made for a frame that is painted whole
    // anyway.
    if (damage_.full() || !keeps_pixels_ || !ready_scratch(out_w, out_h)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        frames_.render(scene, target, pictures);
        frames_.render_ops(layers, 0, 0, pictures);
        return Painted::whole;
    }
    // Boxes are rounded outwards so that partly covered pixels are included, then held inside the
    // target. With target.x 20 and scale 1.5, a rect from 10.3 to 20.1 spans 35.45 to 50.15 and
    // becomes 35 to 51.
    for (const platform::ViewRect& r : damage_.rects()) {
        const int l = std::max(target.x, static_cast<int>(std::floor(target.x + r.l * scale)));
        const int t = std::max(target.y, static_cast<int>(std::floor(target.y + r.t * scale)));
        const int rr = std::min(target.x + target.w, static_cast<int>(std::ceil(target.x + r.r * scale)));
        const int b = std::min(target.y + target.h, static_cast<int>(std::ceil(target.y + r.b * scale)));
        if (rr > l && b > t) boxes_.push_back(SDL_Rect{l, t, rr - l, b - t});
    }
    SDL_SetRenderTarget(renderer_, scratch_);
    const FrameRenderer::OpFilter app_ops = [this](std::size_t i) { return damage_.touches(0, i); };
    const FrameRenderer::OpFilter layer_ops = [this](std::size_t i) { return damage_.touches(1, i); };
    frames_.render(scene, target, pictures, &boxes_, &app_ops);
    frames_.render_ops(layers, 0, 0, pictures, &layer_ops);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The scratch texture has the output's size, so one rectangle serves as source and
    // destination. Its pixels outside the boxes may be stale and are not copied.
    for (const SDL_Rect& r : boxes_) SDL_RenderCopy(renderer_, scratch_, &r, &r);
    return Painted::part;
}

}  // namespace quillo::platform::sdl
