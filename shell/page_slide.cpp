#include "shell/page_slide.h"

namespace quillo::shell {

void PageSlide::start(engine::Instance& owner, double new_step, double new_stop, int new_interval) {
    step = new_step;
    stop = new_stop;
    interval = new_interval;
    owner.set_timer(timer, interval);
}

bool PageSlide::advance(engine::Instance& owner, engine::View& view) const {
    // Without a step the view would never arrive: such a slide ends where it is.
    if (step <= 0) return true;
    const bool rightwards = view.x < stop;
    view.x += rightwards ? step : -step;
    if (rightwards ? view.x >= stop : view.x <= stop) {
        view.x = stop;
        return true;
    }
    owner.set_timer(timer, interval);
    return false;
}

void PageSlide::describe(engine::FieldSink& fields) const {
    fields.set("slide_step", step);
    fields.set("slide_interval", interval);
    fields.set("slide_stop", stop);
}

}  // namespace quillo::shell
