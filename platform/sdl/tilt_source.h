// The tilt reading the scales weigh with: the device's accelerometer (SDL sensor API) when it
// has one, its y axis in units of gravity; otherwise a simulated reading the user sets with the
// Up/Down keys (0.01 a press, 0.1 with Shift) and the mouse wheel, shown in a small overlay so
// the user knows what the scale sees.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/semantics.h"

typedef struct _SDL_Sensor SDL_Sensor;

namespace quillo::platform::sdl {

// A box in view coordinates.
struct ViewBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Where a label of w x h goes on a view of view_w x view_h: the lowest place along the view's
// right edge, else along its left edge, that overlaps none of the screen's controls (the nodes
// the keyboard can land on); the bottom-right corner when the screen leaves no such place.
ViewBox tilt_label_box(double w, double h, double view_w, double view_h, const platform::Semantics& screen);

class TiltSource {
public:
    // Opens the first accelerometer when `use_sensor` and the SDL sensor subsystem has one.
    explicit TiltSource(bool use_sensor = true);
    ~TiltSource();
    TiltSource(const TiltSource&) = delete;
    TiltSource& operator=(const TiltSource&) = delete;

    bool simulated() const { return sensor_ == nullptr; }
    double y() const;  // -1 .. 1

    // Simulated reading: steps of 0.01 (fine) or 0.1 (coarse), kept within -1 .. 1.
    void nudge(int steps, bool coarse);
    void set(double y);

    // "tilt 0.12", drawn small while simulated: clear for a moment after each change, then
    // faded so it does not cover what lies below; placed as tilt_label_box() says, clear of the
    // controls of the screen as `screen` describes it.
    std::string label() const;
    void draw(platform::Canvas& canvas, double view_x, double view_y, double view_w, double view_h,
              const platform::Semantics& screen) const;

private:
    SDL_Sensor* sensor_ = nullptr;
    double simulated_ = 0;
    std::uint64_t changed_ms_ = 0;
};

}  // namespace quillo::platform::sdl
