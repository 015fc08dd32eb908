#include "shell/page_slide.h"

namespace quillo::shell {

PageSlide::PageSlide(engine::Instance& owner, int slot, engine::View& view, std::function<void()> arrived)
    : view_(view), arrived_(std::move(arrived)), timer_(owner, slot, [this] { advance(); }) {}

void PageSlide::start(double new_step, double new_stop, int new_interval) {
    start(new_step, new_stop, new_interval, new_interval);
}

void PageSlide::start(double new_step, double new_stop, int first_interval, int new_interval) {
    step = new_step;
    stop = new_stop;
    interval = first_interval;
    later_interval_ = new_interval;
    timer_.set(interval);
}

void PageSlide::advance() {
    interval = later_interval_;
    // Without a step the view would never arrive: such a slide ends where it is.
    if (step > 0) {
        const bool rightwards = view_.x < stop;
        view_.x += rightwards ? step : -step;
        if (rightwards ? view_.x < stop : view_.x > stop) {
            timer_.set(interval);
            return;
        }
        view_.x = stop;
    }
    if (arrived_) arrived_();
}

void PageSlide::describe(engine::FieldSink& fields) const {
    fields.set("slide_step", step);
    fields.set("slide_interval", interval);
    fields.set("slide_stop", stop);
}

}  // namespace quillo::shell
