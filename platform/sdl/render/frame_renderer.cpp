/*
 * Draws a scene by turning room coordinates into output pixels and passing each op to the routine
 * for its kind. render sets the shared mapping, drops stale picture textures, lays the ground and
 * then plays the ops; render_ops borrows that mapping's scale and target, so it has to come after
 * a render. Sprites, pictures and lines of type end in copy, while rectangles, lines and circles
 * are filled as shapes. Textures made from sprite strips and pictures are kept between frames
 * until their source changes.
 */
#include "platform/sdl/render/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/render/ttf_text_metrics.h"

namespace quillo::platform::sdl {
namespace {


// The clamp comes before the cast because a byte would wrap: 1.2 * 255 is 306, which would come
// out as 50.
Uint8 alpha_byte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }

SDL_Color sdl_color(platform::Color c, double alpha) { return SDL_Color{c.r, c.g, c.b, alpha_byte(alpha)}; }

// Sprites and type scaled up on purpose are rasterised larger, in whole steps so an animated
// scale (a pulse) does not rasterise again every frame.
double detail(double xscale, double yscale) {
    double m = std::max(std::fabs(xscale), std::fabs(yscale));
    // Up to 1.1 the plain size is good enough; above that, 1.2 and 1.9 both give 2, so a pulse
    // between them keeps one raster size. Shrunk art stays at 1.
    return m <= 1.1 ? 1.0 : std::ceil(m);
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, SpriteStrips& strips)
    : renderer_(renderer), strips_(strips), text_(renderer) {}

FrameRenderer::~FrameRenderer() {
    for (auto& [s, t] : sprite_textures_) SDL_DestroyTexture(t.texture);
    for (auto& [id, t] : picture_textures_) SDL_DestroyTexture(t.texture);
}

void FrameRenderer::render(const FrameScene& scene, const SDL_Rect& target, const PictureSource* pictures,
                           const std::vector<SDL_Rect>* ground, const OpFilter* draw) {
    map_.view_x = scene.view_x;
    map_.view_y = scene.view_y;
    map_.view_w = scene.view_w > 0 ? scene.view_w : kViewWidth;
    map_.view_h = scene.view_h > 0 ? scene.view_h : kViewHeight;
    map_.target = target;
    // The one scale comes from the widths alone, so target should have the view's proportions; a
    // taller view is cut off by the clip.
    map_.scale = target.w / map_.view_w;
    text_.next_frame();

    // Pictures freed or replaced since the last frame lose their textures.
    for (auto it = picture_textures_.begin(); it != picture_textures_.end();) {
        // Compares the surface's address with the one the texture was made from. With no picture
        // source, all the picture textures go.
        if (!pictures || pictures->picture_surface(it->first) != it->second.surface) {
            SDL_DestroyTexture(it->second.texture);
            it = picture_textures_.erase(it);
        } else {
            ++it;
        }
    }

    if (!ground) {
        SDL_RenderSetClipRect(renderer_, &target);
        lay_ground(scene, target);
    } else {
        // The ground is laid at full size each time and only the clip changes, so a stretched
        // backdrop lines up with what a whole frame would show there.
        for (const SDL_Rect& r : *ground) {
            SDL_RenderSetClipRect(renderer_, &r);
            lay_ground(scene, target);
        }
        SDL_RenderSetClipRect(renderer_, &target);
    }
    if (scene.ops)
        for (std::size_t i = 0; i < scene.ops->size(); ++i)
            if (!draw || (*draw)(i)) draw_op((*scene.ops)[i], pictures);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// The background colour, or the backdrop in its place, within the current clip.
void FrameRenderer::lay_ground(const FrameScene& scene, const SDL_Rect& target) {
    bool covered = false;
    if (const platform::Sprite* bd = scene.backdrop) {
        SDL_Rect src;
        if (SDL_Texture* tex = strip_texture(*bd, target.w, target.h, src, 0)) {
            // A backdrop is copied, not blended (far cheaper in software): it replaces every
            // pixel of the target, so the background colour under it would never show.
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
            // The texture is shared with ordinary sprite draws, and copy leaves its last tint and
            // alpha on it.
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            covered = SDL_RenderCopy(renderer_, tex, &src, &target) == 0;
            // strip_texture sets blending only when it makes a texture, so it has to be put back
            // here for the next sprite draw.
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
    }
    if (!covered) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, scene.background.r, scene.background.g, scene.background.b, 255);
        SDL_RenderFillRect(renderer_, &target);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FrameRenderer::render_ops(const std::vector<platform::DrawOp>& ops, double view_x, double view_y,
                               const PictureSource* pictures, const OpFilter* draw) {
    // Only the view's corner differs for overlays. The old mapping is put back at the end so that
    // a later render_ops starts from the scene's own.
    const Mapping saved = map_;
    map_.view_x = view_x;
    map_.view_y = view_y;
    SDL_RenderSetClipRect(renderer_, &map_.target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (!draw || (*draw)(i)) draw_op(ops[i], pictures);
    SDL_RenderSetClipRect(renderer_, nullptr);
    map_ = saved;
}

void FrameRenderer::draw_op(const platform::DrawOp& op, const PictureSource* pictures) {
    using K = platform::DrawOp::Kind;
    switch (op.kind) {
        case K::sprite:
            if (op.sprite) {
                const platform::Sprite& s = *op.sprite;
                draw_sprite(s, op.frame,
                            Placement{op.x, op.y, double(s.width), double(s.height), double(s.origin_x),
                                      double(s.origin_y), op.xscale, op.yscale, op.angle},
                            op.color, op.alpha);
            }
            break;
        case K::picture: draw_picture(op, pictures); break;
        case K::rect: draw_rect(op); break;
        case K::line: draw_line(op); break;
        case K::circle: draw_circle(op); break;
        case K::text: draw_text(op); break;
    }
}

// Returns the texture holding all of the sprite's frames side by side and sets frame_src to the
// wanted one. The cache is keyed by the sprite's address, and a new strip serial replaces the
// texture. Null means no strip or no texture; a failed upload is tried again on the next call.
SDL_Texture* FrameRenderer::strip_texture(const platform::Sprite& s, int frame_w, int frame_h, SDL_Rect& frame_src,
                                          int frame) {
    SpriteStrips::Strip strip = strips_.strip(s, frame_w, frame_h);
    if (!strip.surface) return nullptr;
    StripTexture& cached = sprite_textures_[&s];
    if (cached.serial != strip.serial || !cached.texture) {
        if (cached.texture) SDL_DestroyTexture(cached.texture);
        cached.texture = SDL_CreateTextureFromSurface(renderer_, strip.surface);
        cached.serial = strip.serial;
        if (cached.texture) {
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
        }
    }
    const int frames = std::max(1, s.frames);
    const int fw = strip.surface->w / frames;
    // Wraps in both directions: with 4 frames, 5 gives 1 and -1 gives 3, where a bare % would
    // leave -1.
    frame = ((frame % frames) + frames) % frames;
    frame_src = SDL_Rect{frame * fw, 0, fw, strip.surface->h};
    return cached.texture;
}

void FrameRenderer::draw_sprite(const platform::Sprite& s, int frame, const Placement& p, platform::Color tint,
                                double alpha) {
    // Sets only how finely the art is rasterised; copy works out the size on screen from the
    // placement. At map scale 1.5 and xscale 2, a sprite 64 wide is asked for at 192 pixels.
    const double px = map_.scale * detail(p.xscale, p.yscale);
    SDL_Rect src;
    SDL_Texture* tex = strip_texture(s, static_cast<int>(std::lround(s.width * px)),
                                     static_cast<int>(std::lround(s.height * px)), src, frame);
    if (tex) copy(tex, &src, p, tint, alpha);
}

void FrameRenderer::copy(SDL_Texture* tex, const SDL_Rect* src, const Placement& p, platform::Color tint,
                         double alpha) {
    if (p.xscale == 0 || p.yscale == 0 || alpha <= 0) return;
    const double sx = std::fabs(p.xscale) * map_.scale, sy = std::fabs(p.yscale) * map_.scale;
    const bool flip_x = p.xscale < 0, flip_y = p.yscale < 0;
    // SDL mirrors the pixels inside dst, so a flipped origin is measured from the opposite edge:
    // with w 100, org_x 20 and xscale -1 the centre lies 80 room pixels from the left. Taking
    // center off the mapped position then puts the origin exactly on (x, y).
    SDL_FPoint center{static_cast<float>((flip_x ? p.w - p.org_x : p.org_x) * sx),
                      static_cast<float>((flip_y ? p.h - p.org_y : p.org_y) * sy)};
    SDL_FRect dst{map_.ox(p.x) - center.x, map_.oy(p.y) - center.y, static_cast<float>(p.w * sx),
                  static_cast<float>(p.h * sy)};
    int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    // Set on every copy, since one texture serves many ops with different tints.
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, alpha_byte(alpha));
    // Unturned, unflipped copies take the plain path (much cheaper on the software renderer).
    if (p.angle == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_, tex, src, &dst);
        return;
    }
    // SDL turns clockwise on screen; the app's angles turn counter-clockwise.
    SDL_RenderCopyExF(renderer_, tex, src, &dst, -p.angle, &center, static_cast<SDL_RendererFlip>(flip));
}

void FrameRenderer::draw_picture(const platform::DrawOp& op, const PictureSource* pictures) {
    SDL_Surface* surface = pictures ? pictures->picture_surface(op.picture) : nullptr;
    // A picture whose size is known but whose pixels are not there yet gets a grey box of the same
    // extent; one without a size draws nothing.
    if (!surface) {
        int w = 0, h = 0;
        if (!pictures || !pictures->picture_size(op.picture, w, h) || w <= 0 || h <= 0) return;
        platform::DrawOp box{};
        box.kind = platform::DrawOp::Kind::rect;
        box.x = op.x;
        box.y = op.y;
        box.x2 = op.x + w * op.xscale;
        box.y2 = op.y + h * op.yscale;
        box.color = platform::Color{96, 100, 108};
        box.alpha = op.alpha;
        draw_rect(box);
        return;
    }
    PictureTexture& cached = picture_textures_[op.picture];
    // Uploads once per surface. The surface stays the picture source's property; a failed upload
    // leaves the texture null, so the next draw tries again.
    if (cached.surface != surface || !cached.texture) {
        if (cached.texture) SDL_DestroyTexture(cached.texture);
        cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        cached.surface = surface;
        if (!cached.texture) return;
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
    }
    copy(cached.texture, nullptr,
         Placement{op.x, op.y, double(surface->w), double(surface->h), 0, 0, op.xscale, op.yscale, op.angle},
         op.color, op.alpha);
}

void FrameRenderer::draw_rect(const platform::DrawOp& op) {
    // The corners may come in any order, so a negative extent (a flipped placeholder box, say)
    // still fills.
    const float l = map_.ox(std::min(op.x, op.x2)), r = map_.ox(std::max(op.x, op.x2));
    const float t = map_.oy(std::min(op.y, op.y2)), b = map_.oy(std::max(op.y, op.y2));
    SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, alpha_byte(op.alpha));
    if (!op.outline) {
        SDL_FRect box{l, t, r - l, b - t};
        SDL_RenderFillRectF(renderer_, &box);
        return;
    }
    // The border is one room pixel thick but at least one output pixel, and at most half the box
    // so that opposite sides never overlap: a box 3 pixels wide at scale 2 gets 1.5. A box without
    // width or height draws nothing.
    const float k = std::min({std::max(1.0f, static_cast<float>(map_.scale)), (r - l) / 2, (b - t) / 2});
    if (k <= 0) return;
    // The upright sides fit between the top and bottom ones, because a corner covered twice would
    // show darker or brighter when the colour is translucent.
    const SDL_FRect sides[4] = {{l, t, r - l, k}, {l, b - k, r - l, k}, {l, t + k, k, b - t - 2 * k},
                                {r - k, t + k, k, b - t - 2 * k}};
    SDL_RenderFillRectsF(renderer_, sides, 4);
}

// The corners must follow each other round the edge; the two triangles share the diagonal from 0
// to 2.
void FrameRenderer::fill_quad(const SDL_FPoint corners[4], SDL_Color c) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{corners[i], c, SDL_FPoint{0, 0}};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kIndices, 6);
}

void FrameRenderer::draw_line(const platform::DrawOp& op) {
    const double x1 = map_.ox(op.x), y1 = map_.oy(op.y), x2 = map_.ox(op.x2), y2 = map_.oy(op.y2);
    const double half = std::max(1.0, op.width * map_.scale) / 2;
    double dx = x2 - x1, dy = y2 - y1;
    const double len = std::hypot(dx, dy);
    if (len > 0) {
        // Makes (dx, dy) half a width long, so (-dy, dx) steps sideways from the line. From (0, 0)
        // to (10, 0) with half 2, the corners are (0, 2), (10, 2), (10, -2) and (0, -2).
        dx = dx / len * half;
        dy = dy / len * half;
    } else {
        dx = half;
        dy = 0;
    }
    auto pt = [](double x, double y) { return SDL_FPoint{static_cast<float>(x), static_cast<float>(y)}; };
    // A zero-length line still shows as a dot the line's width across.
    const SDL_FPoint q[4] = {len > 0 ? pt(x1 - dy, y1 + dx) : pt(x1 - half, y1 - half),
                             len > 0 ? pt(x2 - dy, y2 + dx) : pt(x1 + half, y1 - half),
                             len > 0 ? pt(x2 + dy, y2 - dx) : pt(x1 + half, y1 + half),
                             len > 0 ? pt(x1 + dy, y1 - dx) : pt(x1 - half, y1 + half)};
    fill_quad(q, sdl_color(op.color, op.alpha));
}

// The op's x2 is the radius in room pixels, not a second point.
void FrameRenderer::draw_circle(const platform::DrawOp& op) {
    const double cx = map_.ox(op.x), cy = map_.oy(op.y), r = op.x2 * map_.scale;
    if (r <= 0) return;
    // About one segment per output pixel of radius: 5 gives 16, 40 gives 40 and 300 gives 128.
    const int n = std::clamp(static_cast<int>(r), 16, 128);
    const SDL_Color c = sdl_color(op.color, op.alpha);
    // With an inner radius of 0 the inner points all fall on the centre, so the same ring of quads
    // also fills a disc.
    const double inner = op.outline ? std::max(0.0, r - std::max(1.0, map_.scale)) : 0;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve(2 * n + 2);
    idx.reserve(6 * n);
    // Runs to n inclusive: the last pair of points repeats the first and closes the ring, hence
    // the 2 * n + 2 vertices.
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        const float ca = static_cast<float>(std::cos(a)), sa = static_cast<float>(std::sin(a));
        v.push_back(SDL_Vertex{{static_cast<float>(cx + r * ca), static_cast<float>(cy + r * sa)}, c, {0, 0}});
        v.push_back(
            SDL_Vertex{{static_cast<float>(cx + inner * ca), static_cast<float>(cy + inner * sa)}, c, {0, 0}});
        if (i > 0) {
            // Outer points have even indices and inner ones odd: the first segment is 0, 2, 3 and
            // 0, 3, 1.
            const int o0 = 2 * (i - 1), i0 = o0 + 1, o1 = 2 * i, i1 = o1 + 1;
            idx.insert(idx.end(), {o0, o1, i1, o0, i1, i0});
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void FrameRenderer::draw_text(const platform::DrawOp& op) {
    const platform::TextStyle& st = op.style;
    if (op.text.empty() || st.alpha <= 0) return;
    const platform::TextMetrics& m = shared_text_metrics();
    const auto lines = platform::layout_lines(m, st.font, op.text, st.wrap_width);
    const double step = st.line_sep > 0 ? st.line_sep : m.line_height(st.font);
    const double total = step * static_cast<double>(lines.size());
    // Offsets from the anchor in room pixels, before the text's own scale. Three lines of step 20
    // in the middle start at -30, -10 and 10.
    double top = st.valign == platform::VAlign::top ? 0 : st.valign == platform::VAlign::middle ? -total / 2 : -total;
    const int base_size = platform::font_size(st.font);
    // Type is rasterised at its size on screen, never below 4, and room_per_px brings the texture
    // back to room pixels. Base size 20 at map scale 1.5 and text scale 2 gives 60 points and a
    // third of a room pixel per texture pixel.
    const int point = std::max(4, static_cast<int>(std::lround(base_size * map_.scale * detail(st.xscale, st.yscale))));
    const double room_per_px = static_cast<double>(base_size) / point;
    const bool fonts = shared_ttf_metrics() != nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i, top += step) {
        const double w = m.line_width(st.font, lines[i]);
        const double left = st.halign == platform::HAlign::left ? 0 : st.halign == platform::HAlign::center ? -w / 2 : -w;
        if (!fonts) {
            // No type to draw with: a faint bar where the line would stand keeps layouts readable.
            platform::DrawOp bar{};
            bar.kind = platform::DrawOp::Kind::rect;
            // The bar takes the middle of the line, from 20% to 80% of its step, and ignores the
            // text's angle.
            bar.x = op.x + left * st.xscale;
            bar.y = op.y + (top + step * 0.2) * st.yscale;
            bar.x2 = bar.x + w * st.xscale;
            bar.y2 = bar.y + step * 0.6 * st.yscale;
            bar.color = st.color;
            bar.alpha = st.alpha * 0.4;
            draw_rect(bar);
            continue;
        }
        TextTextures::Line line = text_.line(st.font, point, lines[i]);
        if (!line.texture) continue;
        // The origin is the anchor seen from this line's corner, so all the lines turn and scale
        // about (op.x, op.y) as one block.
        copy(line.texture, nullptr,
             Placement{op.x, op.y, line.w * room_per_px, line.h * room_per_px, -left, -top, st.xscale, st.yscale,
                       st.angle},
             st.color, st.alpha);
    }
}

}  // namespace quillo::platform::sdl
