/*
 * Works out an instance's bounding box from its scaled picture, guards its timer numbers, and
 * supplies the plain drawing and empty data fields.
 */
#include "engine/instance.h"

#include <algorithm>

#include "engine/engine.h"

namespace quillo::engine {

// A negative scale mirrors the picture, so the edges are sorted: x 100, origin 10, width 40 and
// xscale -1 give 110 and 70, returned as left 70, right 110.
Box Instance::bbox() const {
    if (!sprite) return {};
    const double l = x - sprite->origin_x * xscale;
    const double t = y - sprite->origin_y * yscale;
    const double r = l + sprite->width * xscale;
    const double b = t + sprite->height * yscale;
    return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

void Instance::set_timer(int n, int frames) {
    if (n < 0 || n >= kTimerCount) {
        engine_.report_fault("timer " + std::to_string(n) + " of " + name_ + " does not exist");
        return;
    }
    timers[n] = frames > 0 ? frames : kTimerOff;
}

void Instance::set_sprite(std::string_view sprite_name) { sprite = engine_.picture(sprite_name); }

void Instance::describe(FieldSink&) const {}

void Instance::draw_self(platform::Canvas& canvas) const {
    if (sprite) canvas.sprite(sprite, static_cast<int>(image_index), x, y, xscale, yscale, angle, blend, alpha);
}

}  // namespace quillo::engine
