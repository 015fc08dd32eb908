// A page slide: moves the view in fixed steps towards a page's x, one step each time the timer
// it keeps in its owner's slot runs out. The owner (a button or a controller) holds one as a
// member and starts it from its trigger:
//
//     shell::PageSlide slide{*this, 0, app.engine.view};
//     void on_press() override { slide.start(200, 640); }
#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/field_sink.h"
#include "engine/timer.h"

namespace quillo::shell {

class PageSlide {
public:
    static constexpr int kInterval = 2;  // frames between steps, unless the owner says otherwise

    // Moves `view` with a timer in the owner's `slot`; `arrived` runs once the view is at the stop.
    PageSlide(engine::Instance& owner, int slot, engine::View& view, std::function<void()> arrived = {});

    double step = 0;          // pixels per step; 0 until the first start
    int interval = kInterval;  // frames until the next step
    double stop = 0;          // the page's view x

    // Sets step and stop and starts the timer: the first step comes `interval` frames later, the
    // next ones as far apart. A second start replaces the running slide.
    void start(double step, double stop, int interval = kInterval);
    // The same with the first step `first_interval` frames after the start.
    void start(double step, double stop, int first_interval, int interval);
    bool running() const { return timer_.running(); }
    // The three values as the owner's fields (slide_step, slide_interval, slide_stop).
    void describe(engine::FieldSink& fields) const;

private:
    // One step towards the stop. At the stop the view is set to it exactly, the timer stays off
    // and `arrived` runs; otherwise the timer is set again.
    void advance();

    engine::View& view_;
    std::function<void()> arrived_;
    int later_interval_ = kInterval;
    engine::Timer timer_;
};

}  // namespace quillo::shell
