// Plays a frame's recorded drawing (platform::DrawOp) onto an SDL_Renderer: the window and the
// PNG screenshots both go through here, so they look alike.
//
//   FrameRenderer r(sdl_renderer);
//   r.render(scene, target, pictures);   // once per frame, after clearing the output
//
// The view (scene.view_x/y/w/h, room pixels) maps onto `target` (output pixels of the
// renderer's current target) with one uniform scale, clipped to target; the window passes its
// letterbox rectangle, a screenshot the whole surface. Order: the backdrop sprite (an art name
// such as "bg_classic") stretched over target, or the background colour where there is none,
// then the ops in list order. Sprites come from art/svg (see art/README.md); pictures from `pictures`.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/hosted_app.h"
#include "platform/view.h"
#include "platform/sdl/render/picture_source.h"
#include "platform/sdl/render/sprite_strips.h"
#include "platform/sdl/render/text_textures.h"

namespace quillo::platform::sdl {

using platform::FrameScene;

class FrameRenderer {
public:
    // The renderer is borrowed; it must outlive this object. Sprite pixels come from `strips`
    // (the process's shared cache unless told otherwise).
    explicit FrameRenderer(SDL_Renderer* renderer, SpriteStrips& strips = shared_sprite_strips());
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Which ops of a list to draw, by index; none given: all of them.
    using OpFilter = std::function<bool(std::size_t index)>;

    // Background, backdrop and ops of one frame into target. A repaint of part of the frame
    // passes `ground` (output rectangles inside target: the background and backdrop are laid
    // there only) and `draw`; the ops it draws are still clipped to target alone, so each lands
    // pixel for pixel as in a whole frame.
    void render(const FrameScene& scene, const SDL_Rect& target, const PictureSource* pictures = nullptr,
                const std::vector<SDL_Rect>* ground = nullptr, const OpFilter* draw = nullptr);
    // More ops on top (overlays), in coordinates of a view at (view_x, view_y) of the same size.
    void render_ops(const std::vector<platform::DrawOp>& ops, double view_x, double view_y,
                    const PictureSource* pictures = nullptr, const OpFilter* draw = nullptr);

private:
    struct Mapping {
        double view_x = 0, view_y = 0, view_w = kViewWidth, view_h = kViewHeight;
        double scale = 1;  // output pixels per room pixel
        SDL_Rect target{};
        float ox(double x) const { return static_cast<float>(target.x + (x - view_x) * scale); }
        float oy(double y) const { return static_cast<float>(target.y + (y - view_y) * scale); }
    };
    // A texture drawn like an art sprite: w x h room pixels, origin (org_x, org_y) at (x, y),
    // scaled (negative flips) and turned counter-clockwise about the origin.
    struct Placement {
        double x = 0, y = 0, w = 0, h = 0, org_x = 0, org_y = 0;
        double xscale = 1, yscale = 1, angle = 0;
    };

    void draw_op(const platform::DrawOp& op, const PictureSource* pictures);
    void lay_ground(const FrameScene& scene, const SDL_Rect& target);
    void draw_sprite(const platform::Sprite& s, int frame, const Placement& p, platform::Color tint, double alpha);
    void draw_picture(const platform::DrawOp& op, const PictureSource* pictures);
    void draw_rect(const platform::DrawOp& op);
    void draw_line(const platform::DrawOp& op);
    void draw_circle(const platform::DrawOp& op);
    void draw_text(const platform::DrawOp& op);
    void copy(SDL_Texture* tex, const SDL_Rect* src, const Placement& p, platform::Color tint, double alpha);
    void fill_quad(const SDL_FPoint corners[4], SDL_Color c);
    SDL_Texture* strip_texture(const platform::Sprite& s, int frame_w, int frame_h, SDL_Rect& frame_src, int frame);

    SDL_Renderer* renderer_;
    SpriteStrips& strips_;
    TextTextures text_;
    Mapping map_;
    struct StripTexture {
        std::uint64_t serial = 0;
        SDL_Texture* texture = nullptr;
    };
    std::map<const platform::Sprite*, StripTexture> sprite_textures_;
    struct PictureTexture {
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;
    };
    std::map<int, PictureTexture> picture_textures_;
};

}  // namespace quillo::platform::sdl
