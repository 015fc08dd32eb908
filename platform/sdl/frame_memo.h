// Remembers what the window showed last, so a frame that draws exactly the same as the one
// before (a still screen) is not drawn and presented again: the window idles instead of
// repainting 60 times a second.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/render/frame_renderer.h"

namespace quillo::platform::sdl {

class FrameMemo {
public:
    // True when scene + layers + letterbox differ from the last call's (and remembers them).
    bool changed(const FrameScene& scene, const std::vector<platform::DrawOp>& layers, const Letterbox& box);
    void forget() { valid_ = false; }  // the next frame is drawn whatever it holds

private:
    bool valid_ = false;
    std::vector<platform::DrawOp> ops_, layers_;
    double view_[4] = {0, 0, 0, 0};
    const platform::Sprite* backdrop_ = nullptr;
    platform::Color background_;
    Letterbox box_;
};

// Whether two ops draw the same.
bool same_op(const platform::DrawOp& a, const platform::DrawOp& b);

}  // namespace quillo::platform::sdl
