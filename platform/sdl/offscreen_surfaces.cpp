#include "platform/sdl/offscreen_surfaces.h"

#include <SDL.h>

#include <vector>

#include "platform/common/turn_pixels.h"

#include "platform/sdl/render/frame_renderer.h"

namespace quillo::platform::sdl {

struct OffscreenSurfaces::Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameRenderer> frame;
    ~Target() {
        // The order matters: the frame renderer uses the SDL renderer, which in turn draws into
        // the surface.
        frame.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void draw(const platform::DrawOp& op, const PictureSource* pictures) {
        frame->render_ops(std::vector<platform::DrawOp>{op}, 0, 0, pictures);
        // SDL may batch draw commands, so presenting makes the pixels reach the surface before
        // anything copies it.
        SDL_RenderPresent(renderer);
    }
};

OffscreenSurfaces::OffscreenSurfaces(PictureStore& pictures) : pictures_(pictures) {}
OffscreenSurfaces::~OffscreenSurfaces() = default;

int OffscreenSurfaces::create(int w, int h) {
    if (w <= 0 || h <= 0) return 0;
    auto t = std::make_unique<Target>();
    t->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!t->surface) return 0;
    SDL_FillRect(t->surface, nullptr, 0);  // transparent
    t->renderer = SDL_CreateSoftwareRenderer(t->surface);
    // An early return loses nothing, as Target's destructor frees whatever was made so far.
    if (!t->renderer) return 0;
    t->frame = std::make_unique<FrameRenderer>(t->renderer);
    // One empty scene sets the renderer's view to the surface, one pixel per pixel; the clear
    // it paints is undone so the surface starts transparent.
    const std::vector<platform::DrawOp> none;
    t->frame->render(FrameScene{&none, 0, 0, double(w), double(h), nullptr, platform::colors::black}, SDL_Rect{0, 0, w, h});
    SDL_RenderPresent(t->renderer);
    SDL_FillRect(t->surface, nullptr, 0);
    // Ids start at 1, leaving 0 for failure, and are not reused after free().
    surfaces_[++last_id_] = std::move(t);
    return last_id_;
}

void OffscreenSurfaces::draw_picture(int surface, int picture, double x, double y, double angle) {
    auto it = surfaces_.find(surface);
    SDL_Surface* source = pictures_.picture_surface(picture);
    if (it == surfaces_.end() || !source) return;
    // A quarter turn (the visual scale's copies of a photo) moves each pixel as it is, as the
    // headless backend's surfaces do: the renderer's general path takes ten times as long.
    if (is_quarter_turn(x, y, angle)) {
        SDL_Surface* into = it->second->surface;
        platform::draw_turned(platform::PixelsView{static_cast<const std::uint32_t*>(source->pixels), source->w, source->h, source->pitch / 4},
                              platform::PixelsTarget{static_cast<std::uint32_t*>(into->pixels), into->w, into->h, into->pitch / 4},
                              x, y, angle);
        return;
    }
    platform::DrawOp op(platform::DrawOp::Kind::picture);
    op.picture = picture;
    op.x = x;
    op.y = y;
    op.angle = angle;
    it->second->draw(op, &pictures_);
}

int OffscreenSurfaces::to_picture(int surface) {
    auto it = surfaces_.find(surface);
    if (it == surfaces_.end()) return 0;
    // The store gets a duplicate, so the surface can still be drawn on or freed afterwards.
    return pictures_.add(SDL_DuplicateSurface(it->second->surface));
}

void OffscreenSurfaces::free(int surface) { surfaces_.erase(surface); }

int OffscreenSurfaces::sprite_picture(const platform::Sprite* s) {
    if (!s) return 0;
    const int id = create(s->width, s->height);
    if (!id) return 0;
    platform::DrawOp op(platform::DrawOp::Kind::sprite);
    op.sprite = s;
    op.x = s->origin_x;
    op.y = s->origin_y;
    surfaces_[id]->draw(op, nullptr);
    const int picture = to_picture(id);
    free(id);
    return picture;
}

}  // namespace quillo::platform::sdl
