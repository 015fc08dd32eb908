// Paints the app's frames onto a renderer's output, doing only the work a frame needs: nothing
// when it draws as the last one did (a still screen), only its damaged boxes when the output
// keeps its pixels between presents (the software renderer), else the whole frame.
//
// A part is painted through a scratch texture: the ground is laid inside the damaged boxes and
// each op touching them is drawn whole, clipped to the view only, exactly as in a whole frame;
// then the boxes alone are copied onto the output. An op's antialiased or scaled pixels thus
// never depend on where a box's edge falls.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/canvas.h"
#include "platform/common/frame_damage.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/render/frame_renderer.h"

namespace quillo::platform::sdl {

class FramePainter {
public:
    enum class Painted { nothing, part, whole };

    // Both are borrowed and must outlive the painter; `frames` draws on `renderer`.
    FramePainter(SDL_Renderer* renderer, FrameRenderer& frames);
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // Paints scene (into box) and layers (the window's overlays, view coordinates from 0, 0)
    // onto the renderer's output; the caller presents unless it returns Painted::nothing.
    Painted paint(const FrameScene& scene, const std::vector<platform::DrawOp>& layers, const Letterbox& box,
                  const PictureSource* pictures);
    // The next paint() paints the whole frame (the window was exposed or resized).
    void forget() { damage_.forget(); }
    // The output boxes the last part painted covered.
    const std::vector<SDL_Rect>& last_boxes() const { return boxes_; }

private:
    bool ready_scratch(int w, int h);

    SDL_Renderer* renderer_;
    FrameRenderer& frames_;
    platform::FrameDamage damage_;
    bool keeps_pixels_ = false;
    SDL_Texture* scratch_ = nullptr;
    int scratch_w_ = 0, scratch_h_ = 0;
    std::vector<SDL_Rect> boxes_;
    Letterbox last_box_;
};

}  // namespace quillo::platform::sdl
