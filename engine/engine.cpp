#include "engine/engine.h"

#include "engine/frames_due.h"

#include <algorithm>
#include <cmath>

namespace quillo::engine {

// Rounds to the nearest frame. Less than half a frame gives 0, and the timer phase counts down
// only values above 0, so such a timer would not fire.
int seconds_to_frames(double seconds) { return static_cast<int>(std::lround(seconds * kFrameRate)); }

Engine::Engine(platform::Platform& platform, const platform::PictureCatalogue& pictures)
    : platform_(platform), pictures_(pictures), canvas_(platform.screen().text_metrics()) {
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

// The room changes at the end of the frame. Of several requests in one frame the last known name
// wins; an unknown one is reported and leaves an earlier request standing.
void Engine::goto_room(const std::string& name) {
    if (has_room(name)) pending_room_ = name;
    else report_fault("unknown room '" + name + "'");
}

void Engine::start(const std::string& first_room) {
    goto_room(first_room);
    change_room();
    settling_ = kSettleFrames;
}

void Engine::adopt(std::unique_ptr<Instance> inst) {
    Instance& ref = *inst;
    ref.serial_ = ++serials_;
    instances_.push_back(std::move(inst));
    ref.on_create();
}

Instance* Engine::find_serial(std::uint64_t serial) const {
    for (const auto& p : instances_)
        if (p->serial_ == serial && !p->destroyed()) return p.get();
    return nullptr;
}

void Engine::destroy(Instance& inst) {
    if (inst.destroyed_) return;
    // Marked before on_destroy, so a handler that destroys the same instance again returns at
    // once. The object stays in memory until the sweep, which keeps pointers held by running loops
    // valid.
    inst.destroyed_ = true;
    any_destroyed_ = true;
    close_popup(inst);
    inst.on_destroy();
}

Instance* Engine::find_named(std::string_view name) const {
    for (const auto& p : instances_)
        if (!p->destroyed() && p->name() == name) return p.get();
    return nullptr;
}

void Engine::open_popup(Instance& popup) {
    // Removed first, so a pop-up that is opened again moves to the end and is not listed twice.
    close_popup(popup);
    popups_.push_back(&popup);
}

void Engine::close_popup(const Instance& popup) { std::erase(popups_, &popup); }

bool Engine::touches_reach(const Instance& inst) const {
    const Instance* top = open_popup_instance();
    // A part must point straight at the top pop-up; a part of a part is not reached.
    return !top || &inst == top || inst.part_of == top;
}

// A null keep suspends every instance in the list. Calls do not nest: one resume_all wakes them
// all, however many suspensions came before.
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
    // An index, not an iterator, because a handler that creates an instance may make the vector
    // move its storage.
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
        Instance* p = list[i].get();
        // Tested just before each call, so an instance that an earlier handler destroyed or
        // suspended is passed over in the same phase.
        if (!p->destroyed() && p->active()) f(*p);
    }
}
}  // namespace

void Engine::frame(bool drawn) {
    if (ended_) return;
    ++frames_;

    // 1. asynchronous results
    const std::size_t waited = waiting_.size();
    deliver_async();
    if (ended_) return;
    bool happened = !async_.empty() || waiting_.size() != waited;

    // 2. timers: count every running timer down first, then fire those that reached 0, so a
    // timer that a handler sets in this phase starts counting in the next frame.
    fired_.clear();
    each_active(instances_, [this](Instance& i) {
        for (int n = 0; n < kTimerCount; ++n) {
            if (i.timers_[n] > 0 && --i.timers_[n] == 0) {
                i.timers_[n] = kTimerOff;
                fired_.emplace_back(&i, n);
            }
        }
    });
    for (const auto& [inst, n] : fired_) {
        if (inst->destroyed() || !inst->active()) continue;
        if (const Timer* timer = inst->timer_in_slot_[n]) timer->fire();
        if (ended_) return;
    }

    // 3. input
    input_.clear();
    platform_.events().take_input(input_);
    focus_.take_input(*this, semantics_.shown(), semantics_.shown_sources(), input_);
    for (const auto& ev : input_) {
        deliver_input(ev);
        if (ended_) return;
    }
    happened = happened || !fired_.empty() || !input_.empty() || focus_.took_keys();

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
    if (drawn) draw();

    // 6. destroys, then a screen change
    sweep_destroyed();
    happened = happened || !pending_room_.empty();
    if (!pending_room_.empty()) change_room();
    // What happened may set more going over the next frames (engine/frames_due.h).
    settling_ = happened ? kSettleFrames : std::max(0, settling_ - 1);
}

void Engine::draw() {
    canvas_.clear();
    draw_order_.clear();
    for (auto& p : instances_)
        if (!p->destroyed() && p->active() && p->visible) draw_order_.push_back(p.get());
    std::stable_sort(draw_order_.begin(), draw_order_.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    for (Instance* i : draw_order_) i->on_draw(canvas_);
    semantics_.after_draw(*this, focus_, canvas_);
}

// --- asynchronous calls

namespace {
// A handler for the engine's table: the typed answer, or nothing for an empty handler.
template <class Answer>
std::function<void(const platform::Answer&)> typed(std::function<void(const Answer&)> handler) {
    return [handler = std::move(handler)](const platform::Answer& r) {
        if (handler) handler(std::get<Answer>(r.body));
    };
}
}  // namespace

void Engine::expect(Instance& asker, Request& slot, Channel channel, platform::Handle id,
                    std::function<void(const platform::Answer&)> take) {
    slot = Request(id);
    if (id == platform::kNoHandle) return;
    expected_[{channel, id}] = Delivery{&asker, &slot, id, false, std::move(take)};
}

void Engine::listen(Instance& listener, Request& slot, Channel channel, std::function<void(const platform::Answer&)> take) {
    const platform::Handle id = next_listener_id_--;
    slot = Request(id);
    listeners_[channel] = Delivery{&listener, &slot, id, true, std::move(take)};
}

void Engine::show_message(Instance& asker, Request& slot, const std::string& text, OnDialog on_answer) {
    expect(asker, slot, platform::answer_kind<DialogAnswer>(), platform_.dialogs().show_message(text), typed(std::move(on_answer)));
}

void Engine::show_notice(const std::string& text) { platform_.dialogs().show_message(text); }

void Engine::ask_question(Instance& asker, Request& slot, const std::string& text, OnDialog on_answer) {
    expect(asker, slot, platform::answer_kind<DialogAnswer>(), platform_.dialogs().show_question(text), typed(std::move(on_answer)));
}

void Engine::ask_text(Instance& asker, Request& slot, const std::string& prompt, const std::string& initial,
                      OnDialog on_answer) {
    expect(asker, slot, platform::answer_kind<DialogAnswer>(), platform_.dialogs().get_string(prompt, initial),
           typed(std::move(on_answer)));
}

void Engine::ask_number(Instance& asker, Request& slot, const std::string& prompt, const std::string& initial,
                        OnDialog on_answer) {
    expect(asker, slot, platform::answer_kind<DialogAnswer>(), platform_.dialogs().get_number(prompt, initial),
           typed(std::move(on_answer)));
}

void Engine::http_get(Instance& asker, Request& slot, const std::string& url, OnHttp on_reply) {
    expect(asker, slot, platform::answer_kind<HttpReply>(), platform_.network().http_get(url), typed(std::move(on_reply)));
}

void Engine::download_picture(Instance& asker, Request& slot, const std::string& url, OnPicture on_reply) {
    expect(asker, slot, platform::answer_kind<PictureReply>(), platform_.network().download_picture(url), typed(std::move(on_reply)));
}

void Engine::load_photo(Instance& asker, Request& slot, const std::string& path, OnPicture on_reply) {
    const platform::PhotoLoad load = platform_.pictures().load_photo(path);
    expect(asker, slot, platform::answer_kind<PictureReply>(), load.pending, typed(on_reply));
    if (load.pending != platform::kNoHandle) return;
    if (on_reply) on_reply(load.now);
    else drop(platform::Answer{platform::kNoHandle, load.now});
}

void Engine::listen_video_ads(Instance& listener, Request& slot, OnVideoAd on_report) {
    listen(listener, slot, platform::answer_kind<VideoAdReport>(), typed(std::move(on_report)));
}

void Engine::listen_push(Instance& listener, Request& slot, OnPush on_report) {
    listen(listener, slot, platform::answer_kind<PushReport>(), typed(std::move(on_report)));
}

// A picture nobody takes would be held until the end of the run.
void Engine::drop(const platform::Answer& result) {
    if (const auto* p = std::get_if<PictureReply>(&result.body); p && p->ok && p->picture != 0)
        platform_.pictures().free_picture(p->picture);
}

// What waited for askers that are active again comes first, then this frame's results.
void Engine::deliver_async() {
    deliver_waiting_async();
    if (ended_) return;
    async_.clear();
    platform_.events().take_answers(async_);
    for (const auto& result : async_) {
        route(result);
        if (ended_) return;
    }
}

void Engine::route(const platform::Answer& result) {
    const Channel channel = result.body.index();
    if (channel == platform::answer_kind<VideoAdReport>() || channel == platform::answer_kind<PushReport>()) {
        auto it = listeners_.find(channel);
        if (it == listeners_.end()) return drop(result);
        const Delivery d = it->second;  // the handler may listen anew
        hand_over(d, result);
        return;
    }
    auto it = expected_.find({channel, result.handle});
    if (it == expected_.end()) return drop(result);
    const Delivery d = std::move(it->second);
    expected_.erase(it);
    hand_over(d, result);
}

// At once while the asker is active and nothing older waits for it; else it waits its turn.
void Engine::hand_over(const Delivery& d, const platform::Answer& result) {
    Instance* asker = d.asker;
    if (asker->destroyed()) return drop(result);
    if (!asker->active() || asker->waiting_results_ > 0) {
        waiting_.push_back({d, result});
        ++asker->waiting_results_;
        return;
    }
    deliver_now(d, result);
}

void Engine::deliver_now(const Delivery& d, const platform::Answer& result) {
    // Replaced by a newer request, or forgotten: the answer is no one's any more.
    if (d.slot->id_ != d.id) return drop(result);
    if (!d.lasting) d.slot->id_ = platform::kNoHandle;
    d.take(result);
}

void Engine::deliver_waiting_async() {
    if (waiting_.empty()) return;
    // Moved out first, because the loop puts results that must wait longer back into waiting_,
    // which it could not do while walking that same list.
    std::vector<WaitingResult> round = std::move(waiting_);
    waiting_.clear();
    for (WaitingResult& w : round) {
        Instance* p = w.delivery.asker;
        if (p->destroyed()) {
            drop(w.result);
            continue;
        }
        // One that waits on (still suspended, or suspended again meanwhile) keeps the rest of its
        // results behind the one it could not take.
        const bool behind = std::any_of(waiting_.begin(), waiting_.end(),
                                        [p](const WaitingResult& o) { return o.delivery.asker == p; });
        if (!p->active() || behind) {
            waiting_.push_back(std::move(w));
            continue;
        }
        // Lowered only for a result that leaves the queue; those put back keep their count, so it
        // matches what still waits.
        --p->waiting_results_;
        deliver_now(w.delivery, w.result);
        if (ended_) return;
    }
}

void Engine::deliver_input(const platform::InputEvent& ev) {
    using K = platform::InputEvent::Kind;
    // Events come relative to the view: a touch at 100 with the view at 640 is at 740 in the room.
    const double rx = ev.x + view.x, ry = ev.y + view.y;
    // Who a touch reaches is decided when it comes: a pop-up that it opens takes the next one.
    std::vector<Instance*>& held = touch_layer_;
    // Lists those a pop-up bars, not those it lets through, so an instance created by a press
    // handler counts as touchable in the later passes of the same event.
    held.clear();
    for (auto& p : instances_)
        if (!touches_reach(*p)) held.push_back(p.get());
    const auto touchable = [&held](const Instance& i) {
        return std::find(held.begin(), held.end(), &i) == held.end();
    };
    const auto each_touchable = [&](auto&& f) {
        each_active(instances_, [&](Instance& i) {
            if (touchable(i)) f(i);
        });
    };
    switch (ev.kind) {
        case K::press:
            touch_x_ = rx, touch_y_ = ry, touch_down_ = true;
            each_touchable([&](Instance& i) {
                // Overlapping instances under the point all get the press, not just the uppermost.
                if (i.bbox().contains(rx, ry)) {
                    i.touch_inside_ = true;
                    i.on_press();
                }
            });
            each_touchable([](Instance& i) { i.on_global_press(); });
            break;
        case K::move:
            touch_x_ = rx, touch_y_ = ry;
            break;
        case K::release:
            touch_x_ = rx, touch_y_ = ry, touch_down_ = false;
            each_touchable([&](Instance& i) {
                if (i.bbox().contains(rx, ry)) i.on_release();
            });
            each_touchable([](Instance& i) { i.on_global_release(); });
            break;
        case K::right_press:
            touch_x_ = rx, touch_y_ = ry;
            each_touchable([&](Instance& i) {
                if (i.bbox().contains(rx, ry)) i.on_right_press();
            });
            each_touchable([](Instance& i) { i.on_global_right_press(); });
            break;
        case K::key_back:
            // Keys go to active instances past any pop-up, and return early because the touch
            // point has not moved.
            each_active(instances_, [](Instance& i) { i.on_back_key(); });
            return;
        case K::key_escape:
            each_active(instances_, [](Instance& i) { i.on_escape_key(); });
            return;
    }
    // Leave: the touch point is no longer over an instance it was over.
    each_touchable([&](Instance& i) {
        // Coming over an instance is noted without a call. If a drag then goes from 95 to 130
        // across a box ending at 120, on_leave runs once.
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
    // These three tables hold plain pointers to askers, so they are cleared before the instances
    // are freed. A reply that comes later finds no entry and is dropped by route.
    std::erase_if(waiting_, [this](const WaitingResult& w) {
        if (!w.delivery.asker->destroyed()) return false;
        drop(w.result);
        return true;
    });
    std::erase_if(expected_, [](const auto& e) { return e.second.asker->destroyed(); });
    std::erase_if(listeners_, [](const auto& e) { return e.second.asker->destroyed(); });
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
    ++screens_opened_;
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
    // Suspended instances are told as well, since active() is not asked.
    for (std::size_t i = 0; i < instances_.size(); ++i)
        if (!instances_[i]->destroyed()) instances_[i]->on_app_end();
}

}  // namespace quillo::engine
