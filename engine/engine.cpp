#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace quillo::engine {

int seconds_to_frames(double seconds) { return static_cast<int>(std::lround(seconds * kFrameRate)); }

Engine::Engine(platform::Platform& platform, const platform::PictureCatalogue& pictures)
    : platform_(platform), pictures_(pictures), canvas_(platform.text_metrics()) {
    instances_.reserve(128);
    draw_order_.reserve(128);
}

Engine::~Engine() = default;

void Engine::register_room(const std::string& name, RoomBuilder builder, double width, double height) {
    rooms_[name] = RoomDef{std::move(builder), width, height};
}

const platform::Sprite* Engine::picture(std::string_view name) {
    const platform::Sprite* s = pictures_.find(name);
    if (!s) report_fault("unknown picture '" + std::string(name) + "'");
    return s;
}

void Engine::goto_room(const std::string& name) {
    if (has_room(name)) pending_room_ = name;
    else report_fault("unknown room '" + name + "'");
}

void Engine::start(const std::string& first_room) {
    goto_room(first_room);
    change_room();
}

void Engine::adopt(std::unique_ptr<Instance> inst) {
    Instance& ref = *inst;
    instances_.push_back(std::move(inst));
    ref.on_create();
}

void Engine::destroy(Instance& inst) {
    if (inst.destroyed_) return;
    inst.destroyed_ = true;
    any_destroyed_ = true;
    inst.on_destroy();
}

Instance* Engine::find_named(std::string_view name) const {
    for (const auto& p : instances_)
        if (!p->destroyed() && p->name() == name) return p.get();
    return nullptr;
}

void Engine::suspend_others(const Instance* keep) {
    for (auto& p : instances_) p->active_ = (p.get() == keep);
}

void Engine::resume_all() {
    for (auto& p : instances_) p->active_ = true;
}

namespace {
// Runs f on every live, active instance that existed when the phase began.
template <class F>
void each_active(std::vector<std::unique_ptr<Instance>>& list, F&& f) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
        Instance* p = list[i].get();
        if (!p->destroyed() && p->active()) f(*p);
    }
}
}  // namespace

void Engine::frame() {
    if (ended_) return;
    ++frames_;

    // 1. asynchronous results
    deliver_async();
    if (ended_) return;

    // 2. timers: count every running timer down first, then fire those that reached 0, so a
    // timer that a handler sets in this phase starts counting in the next frame.
    fired_.clear();
    each_active(instances_, [this](Instance& i) {
        for (int n = 0; n < kTimerCount; ++n) {
            if (i.timers[n] > 0 && --i.timers[n] == 0) {
                i.timers[n] = kTimerOff;
                fired_.emplace_back(&i, n);
            }
        }
    });
    for (const auto& [inst, n] : fired_) {
        if (inst->destroyed() || !inst->active()) continue;
        inst->on_timer(n);
        if (ended_) return;
    }

    // 3. input
    input_.clear();
    platform_.take_input(input_);
    focus_.take_input(platform_, semantics_.shown(), input_);
    for (const auto& ev : input_) {
        deliver_input(ev);
        if (ended_) return;
    }

    // 4. step and animation
    each_active(instances_, [](Instance& i) { i.on_step(); });
    if (ended_) return;
    each_active(instances_, [](Instance& i) {
        if (i.image_speed == 0 || !i.sprite) return;
        const double n = std::max(1, i.sprite->frames);
        i.image_index = std::fmod(i.image_index + i.image_speed, n);
        if (i.image_index < 0) i.image_index += n;
    });

    // 5. draw
    canvas_.clear();
    draw_order_.clear();
    for (auto& p : instances_)
        if (!p->destroyed() && p->active() && p->visible) draw_order_.push_back(p.get());
    std::stable_sort(draw_order_.begin(), draw_order_.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    for (Instance* i : draw_order_) i->on_draw(canvas_);
    semantics_.after_draw(*this, focus_, canvas_);

    // 6. destroys, then a screen change
    sweep_destroyed();
    if (!pending_room_.empty()) change_room();
}

// What waited for instances that are active again comes first, then this frame's results. An
// instance gets a result at once only while it is active and nothing older waits for it, so a
// suspended one hears everything, in order, once it is back.
void Engine::deliver_async() {
    deliver_waiting_async();
    if (ended_) return;
    async_.clear();
    platform_.take_async(async_);
    for (const auto& result : async_) {
        std::shared_ptr<const platform::AsyncResult> kept;
        const std::size_t n = instances_.size();
        for (std::size_t i = 0; i < n && i < instances_.size(); ++i) {
            Instance* p = instances_[i].get();
            if (p->destroyed()) continue;
            if (p->active() && p->waiting_results_ == 0) {
                p->on_async(result);
                continue;
            }
            if (!kept) kept = std::make_shared<const platform::AsyncResult>(result);
            waiting_.push_back({p, kept});
            ++p->waiting_results_;
        }
        if (ended_) return;
    }
}

void Engine::deliver_waiting_async() {
    if (waiting_.empty()) return;
    std::vector<WaitingResult> round = std::move(waiting_);
    waiting_.clear();
    for (const WaitingResult& w : round) {
        Instance* p = w.instance;
        if (p->destroyed()) continue;
        // One that waits on (still suspended, or suspended again meanwhile) keeps the rest of its
        // results behind the one it could not take.
        const bool behind = std::any_of(waiting_.begin(), waiting_.end(),
                                        [p](const WaitingResult& o) { return o.instance == p; });
        if (!p->active() || behind) {
            waiting_.push_back(w);
            continue;
        }
        --p->waiting_results_;
        p->on_async(*w.result);
        if (ended_) return;
    }
}

void Engine::deliver_input(const platform::InputEvent& ev) {
    using K = platform::InputEvent::Kind;
    const double rx = ev.x + view.x, ry = ev.y + view.y;
    switch (ev.kind) {
        case K::press:
            touch_x_ = rx, touch_y_ = ry, touch_down_ = true;
            each_active(instances_, [&](Instance& i) {
                if (i.bbox().contains(rx, ry)) {
                    i.touch_inside_ = true;
                    i.on_press();
                }
            });
            each_active(instances_, [](Instance& i) { i.on_global_press(); });
            break;
        case K::move:
            touch_x_ = rx, touch_y_ = ry;
            break;
        case K::release:
            touch_x_ = rx, touch_y_ = ry, touch_down_ = false;
            each_active(instances_, [&](Instance& i) {
                if (i.bbox().contains(rx, ry)) i.on_release();
            });
            each_active(instances_, [](Instance& i) { i.on_global_release(); });
            break;
        case K::right_press:
            touch_x_ = rx, touch_y_ = ry;
            each_active(instances_, [&](Instance& i) {
                if (i.bbox().contains(rx, ry)) i.on_right_press();
            });
            each_active(instances_, [](Instance& i) { i.on_global_right_press(); });
            break;
        case K::key_back:
            each_active(instances_, [](Instance& i) { i.on_back_key(); });
            return;
        case K::key_escape:
            each_active(instances_, [](Instance& i) { i.on_escape_key(); });
            return;
    }
    // Leave: the touch point is no longer over an instance it was over.
    each_active(instances_, [&](Instance& i) {
        if (!i.touch_inside_) {
            i.touch_inside_ = i.bbox().contains(touch_x_, touch_y_);
            return;
        }
        if (!i.bbox().contains(touch_x_, touch_y_)) {
            i.touch_inside_ = false;
            i.on_leave();
        }
    });
}

void Engine::sweep_destroyed() {
    if (!any_destroyed_) return;
    std::erase_if(waiting_, [](const WaitingResult& w) { return w.instance->destroyed(); });
    std::erase_if(instances_, [](const std::unique_ptr<Instance>& p) { return p->destroyed(); });
    any_destroyed_ = false;
}

void Engine::change_room() {
    const std::string next = std::move(pending_room_);
    pending_room_.clear();
    auto it = rooms_.find(next);
    if (it == rooms_.end()) return;
    for (auto& p : instances_)
        if (!p->persistent) destroy(*p);
    sweep_destroyed();
    room_ = next;
    room_width_ = it->second.width;
    room_height_ = it->second.height;
    view = View{};
    backdrop.clear();
    it->second.builder(*this);
    for (std::size_t i = 0; i < instances_.size(); ++i)
        if (!instances_[i]->destroyed()) instances_[i]->on_room_start();
    sweep_destroyed();
}

void Engine::end_app() {
    if (ended_) return;
    // Handlers may ask for the end again while it runs; the first call alone counts.
    ended_ = true;
    for (std::size_t i = 0; i < instances_.size(); ++i)
        if (!instances_[i]->destroyed()) instances_[i]->on_app_end();
}

}  // namespace quillo::engine
