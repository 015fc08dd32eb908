// An object instance on a screen: its place, its picture, the slots its timers count in and one
// virtual method per event. A kind overrides only the events it handles; the rest do nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/field_sink.h"
#include "engine/timer.h"
#include "platform/canvas.h"
#include "platform/platform.h"

namespace quillo::engine {

class Engine;
class SemanticList;

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

inline constexpr int kTimerCount = 12;  // timer slots of an instance
inline constexpr int kTimerOff = -1;
// A frame count no wait reaches: nothing is due by itself.
inline constexpr int kNothingDue = 1 << 30;

class Instance {
public:
    // Made for `engine` (through its create()), which looks up its pictures and hears its faults.
    Instance(Engine& engine, std::string_view name) : engine_(engine), name_(name) { timers_.fill(kTimerOff); }
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    const std::string& name() const { return name_; }
    // Which instance of the run it is: never reused, unlike its address.
    std::uint64_t serial() const { return serial_; }

    // --- place and look
    double x = 0, y = 0;
    int depth = 0;         // larger is further back: drawn earlier
    bool visible = true;   // invisible instances are not drawn (they still get events)
    bool persistent = false;  // outlives screen changes
    // The pop-up this instance belongs to: it hears touches while that pop-up is open.
    const Instance* part_of = nullptr;
    const platform::Sprite* sprite = nullptr;
    double image_index = 0, image_speed = 0;  // image frames advanced per frame
    double xscale = 1, yscale = 1, angle = 0, alpha = 1;
    platform::Color blend = platform::colors::white;

    // Frames left in each timer slot, kTimerOff where none runs: the data behind the kind's named
    // timers (engine/timer.h), which the engine counts down.
    const std::array<int, kTimerCount>& timers() const { return timers_; }

    bool active() const { return active_; }  // false while suspended
    bool destroyed() const { return destroyed_; }
    Box bbox() const;  // from the sprite's size and origin, scaled; empty without a sprite
    // The picture of that name; an unknown name is a fault and leaves no picture.
    void set_sprite(std::string_view sprite_name);

    // --- events, in the order the frame delivers them (see engine.h)
    virtual void on_create() {}
    virtual void on_room_start() {}
    // (here the timers that ran out fire, each into its own handler: engine/timer.h)
    virtual void on_press() {}            // a touch went down inside the bounding box
    virtual void on_release() {}          // a touch came up inside the bounding box
    virtual void on_leave() {}            // the touch point left the bounding box
    virtual void on_right_press() {}      // right button inside the bounding box
    virtual void on_global_press() {}     // a touch went down anywhere
    virtual void on_global_release() {}   // a touch came up anywhere
    virtual void on_global_right_press() {}
    virtual void on_back_key() {}
    virtual void on_escape_key() {}
    virtual void on_step() { steps_itself_ = false; }
    virtual void on_draw(platform::Canvas& canvas) { draw_self(canvas); }
    virtual void on_destroy() {}
    virtual void on_app_end() {}

    // How many frames from now this instance's own step may next change anything by itself
    // (1: in the very next frame, or it cannot tell; kNothingDue: only what it hears moves it,
    // input, answers, its timers or other instances' changes). Its timers and its picture's
    // animation are the runtime's to count, not this. A kind with a step of its own is due every
    // frame unless it says better; a wrong "later" would freeze the screen.
    virtual int frames_until_step_changes() const { return steps_itself_ ? 1 : kNothingDue; }

    // The object's own data fields, by their data-model names, for the scenario runner.
    virtual void describe(FieldSink& fields) const;
    // What a screen reader and the keyboard see of it (engine/semantics.h): touchable objects
    // and readouts add their nodes; the rest add nothing.
    virtual void describe_semantics(SemanticList&) const {}
    // A keyboard action (Enter or Space, an arrow) on the `node`-th node it described, tried
    // before the keyboard's default (a tap at the node's centre, a list's next row, a slider's
    // next stop): true when it took the key, and the default is then left out.
    virtual bool on_focus_key(const platform::FocusInput&, int /*node*/) { return false; }

    void draw_self(platform::Canvas& canvas) const;

private:
    friend class Engine;
    friend class Timer;
    // A Timer takes its slot for its lifetime; a slot out of range or taken is a fault.
    bool hold_timer_slot(int slot, Timer& timer);
    void free_timer_slot(int slot);

    Engine& engine_;
    std::string name_;
    std::uint64_t serial_ = 0;
    std::array<int, kTimerCount> timers_{};
    std::array<Timer*, kTimerCount> timer_in_slot_{};
    bool active_ = true;
    bool destroyed_ = false;
    bool touch_inside_ = false;
    bool steps_itself_ = true;  // until the runtime's own empty step has run for it
    int waiting_results_ = 0;  // results kept for it while it was suspended, not yet delivered
};

}  // namespace quillo::engine
