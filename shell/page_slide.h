// A page slide: moves the view in fixed steps towards a page's x, driven by one numbered timer
// of the button (or controller) that owns it. The owner keeps a PageSlide, calls start() from
// its trigger and advance() from its on_timer for that timer.
//
//     void on_press() override { slide.start(*this, 200, 640); }
//     void on_timer(int n) override { if (n == slide.timer) slide.advance(*this, engine().view); }
#pragma once

#include "engine/field_sink.h"

#include "engine/engine.h"

namespace quillo::shell {

struct PageSlide {
    int timer = 0;       // the owner's timer that drives the slide
    double step = 0;     // pixels per step; 0 until the first start
    int interval = 2;    // frames between steps; an owner may change it between steps
    double stop = 0;     // the page's view x

    // Sets step and stop and starts the owner's timer; the first step comes `interval` frames
    // later. A second start replaces the running slide.
    void start(engine::Instance& owner, double step, double stop, int interval = 2);
    // One step towards the stop. Returns true when the view has reached the stop (it is then
    // set to the stop exactly and the timer stays off); otherwise the timer is set again.
    bool advance(engine::Instance& owner, engine::View& view) const;
    // The three values as the owner's fields (slide_step, slide_interval, slide_stop).
    void describe(engine::FieldSink& fields) const;
};

}  // namespace quillo::shell
