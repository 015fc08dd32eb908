#include "platform/sdl/tilt_source.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace quillo::platform::sdl {

TiltSource::TiltSource(bool use_sensor) : changed_ms_(SDL_GetTicks64()) {
    // SDL_WasInit only asks: the sensor subsystem must be up before construction, or the reading
    // stays simulated.
    if (!use_sensor || !SDL_WasInit(SDL_INIT_SENSOR)) return;
    for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
}

TiltSource::~TiltSource() {
    if (sensor_) SDL_SensorClose(sensor_);
}

double TiltSource::y() const {
    if (!sensor_) return simulated_;
    float v[3] = {0, 0, 0};
    if (SDL_SensorGetData(sensor_, v, 3) != 0) return 0;
    // SDL reports metres per second squared, so 4.9 becomes about 0.5.
    return std::clamp(static_cast<double>(v[1]) / SDL_STANDARD_GRAVITY, -1.0, 1.0);
}

void TiltSource::nudge(int steps, bool coarse) { set(simulated_ + steps * (coarse ? 0.1 : 0.01)); }

void TiltSource::set(double y) {
    // Whole hundredths, so repeated steps land on the values the overlay shows.
    simulated_ = std::clamp(std::round(y * 100) / 100, -1.0, 1.0);
    // Stamped even when the value is already at its limit, so a further press still makes the
    // overlay clear again.
    changed_ms_ = SDL_GetTicks64();
}

std::string TiltSource::label() const {
    char buf[32];
    // Negative zero equals 0 and is replaced here, as it would print as "-0.00".
    std::snprintf(buf, sizeof buf, "tilt %.2f", y() == 0 ? 0.0 : y());
    return buf;
}

void TiltSource::draw(platform::Canvas& c, double view_x, double view_y, double view_w, double view_h,
                      const platform::Semantics& screen) const {
    if (!simulated()) return;
    const double age_s = static_cast<double>(SDL_GetTicks64() - changed_ms_) / 1000;
    const double fade = std::clamp(age_s - 2.0, 0.0, 1.0);  // clear for 2 s, faded over 1 s
    const double alpha = 1 - 0.65 * fade;
    const std::string text = label();
    const ViewBox box = tilt_label_box(c.text_width(platform::Font::small, text) + 16, 28, view_w, view_h, screen);
    c.rect(view_x + box.left, view_y + box.top, view_x + box.right, view_y + box.bottom, platform::colors::black,
           0.45 * alpha);
    platform::TextStyle st;
    st.font = platform::Font::small;
    st.halign = platform::HAlign::right;
    st.valign = platform::VAlign::middle;
    st.color = platform::Color{200, 214, 230};
    st.alpha = 0.9 * alpha;
    c.text(view_x + box.right - 8, view_y + (box.top + box.bottom) / 2, text, st);
}

ViewBox tilt_label_box(double w, double h, double view_w, double view_h, const platform::Semantics& screen) {
    constexpr double kMargin = 8;  // from the view's edges and from each control
    const auto clear = [&](const ViewBox& b) {
        for (const platform::SemanticNode& n : screen.nodes)
            if (n.focusable() && b.left < n.right + kMargin && n.left - kMargin < b.right && b.top < n.bottom + kMargin &&
                n.top - kMargin < b.bottom)
                return false;
        return true;
    };
    // The lowest free place is at the view's bottom or just above a control.
    std::vector<double> bottoms{view_h - kMargin};
    for (const platform::SemanticNode& n : screen.nodes)
        if (n.focusable()) bottoms.push_back(n.top - kMargin);
    std::sort(bottoms.begin(), bottoms.end(), std::greater<>());
    for (const double right : {view_w - kMargin, kMargin + w})
        for (const double bottom : bottoms) {
            if (bottom > view_h - kMargin || bottom - h < kMargin) continue;
            const ViewBox b{right - w, bottom - h, right, bottom};
            if (clear(b)) return b;
        }
    return {view_w - kMargin - w, view_h - kMargin - h, view_w - kMargin, view_h - kMargin};
}

}  // namespace quillo::platform::sdl
