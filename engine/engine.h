// The runtime: the current screen (room) with its instances, the view, and the frame loop.
//
// One frame runs in this fixed order:
//   1. asynchronous results (dialog answers, HTTP replies, ...), each to the instance that
//      asked for it (requests.h) and to no other. A result that comes while its asker is
//      suspended waits for it: in the first frame after it is resumed it gets every result it
//      missed, in arrival order, before any newer one (an asker that goes away drops them)
//   2. timers: every running timer counts down one frame; then each that reached 0 fires once,
//      in update order and an instance's timers by slot (a timer set by a handler in this phase
//      starts counting in the next frame)
//   3. input, in arrival order (the keyboard's activations become touches here, after the
//      platform's own input; engine/keyboard_focus.h): a press or release goes first to each active instance whose
//      bounding box holds the point, then screen-wide to every active instance; then leave
//      events for instances the touch point has left; keys go to every active instance.
//      While a pop-up is open (open_popup), touches (press, release, right press, leave) reach
//      only the newest open pop-up and its parts; keys still reach every active instance
//   4. step, then image animation (image_index += image_speed)
//   5. draw: visible active instances, larger depth first, ties in update order; then the
//      screen's description is gathered, the keyboard focus ring drawn over everything, and
//      the description handed to the platform if it changed (engine/semantics.h); skipped in
//      a frame nobody sees
//   6. pending destroys, then a pending screen change (which creates the new screen's
//      instances, runs their create events, then every instance's room-start event)
// Update order is creation order, persistent instances first. An instance created during a
// phase takes part from the next phase on.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/instance.h"
#include "engine/keyboard_focus.h"
#include "engine/semantics.h"
#include "engine/requests.h"
#include "platform/canvas.h"
#include "platform/picture_catalogue.h"
#include "platform/platform.h"
#include "platform/view.h"

namespace quillo::engine {

inline constexpr int kFrameRate = platform::kFrameRate;
inline constexpr int kRoomWidth = platform::kViewWidth;
inline constexpr int kViewHeight = platform::kViewHeight;

// A time in seconds as frames of the one frame rate.
int seconds_to_frames(double seconds);

struct View {
    double x = 0, y = 0, w = kRoomWidth, h = kViewHeight;
};

class Engine;
// A screen is a function that fills the room with its instances.
using RoomBuilder = std::function<void(Engine&)>;

class Engine {
public:
    // Both are borrowed and must outlive the engine; `pictures` is the app's picture table.
    Engine(platform::Platform& platform, const platform::PictureCatalogue& pictures);
    ~Engine();

    platform::Platform& platform() { return platform_; }
    // The picture called name; an unknown name is reported as a fault and gives nullptr.
    const platform::Sprite* picture(std::string_view name);
    // A mistake the app survives, passed to the platform (see Platform::report_fault).
    void report_fault(const std::string& what) { platform_.system().report_fault(what); }

    // --- screens
    void register_room(const std::string& name, RoomBuilder builder, double width = kRoomWidth,
                       double height = kViewHeight);
    bool has_room(std::string_view name) const { return rooms_.find(name) != rooms_.end(); }
    // Takes effect at the end of this frame; an unknown screen is reported and ignored.
    void goto_room(const std::string& name);
    void start(const std::string& first_room);  // opens the first screen at once
    const std::string& room() const { return room_; }
    // How many screens have opened so far: a new count is a new screen, even of the same name.
    std::int64_t screens_opened() const { return screens_opened_; }
    // The live instance with that serial (Instance::serial), or nullptr.
    Instance* find_serial(std::uint64_t serial) const;
    double room_width() const { return room_width_; }
    double room_height() const { return room_height_; }
    View view;
    std::string backdrop;                // the screen's background picture
    const platform::Sprite* backdrop_picture() const { return backdrop.empty() ? nullptr : pictures_.find(backdrop); }
    platform::Color background = platform::colors::black;

    // --- instances
    template <class T, class... Args>
    T& create(double x, double y, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        ref.x = x;
        ref.y = y;
        adopt(std::move(owned));
        return ref;
    }
    void destroy(Instance& inst);  // its destroy event runs now; it is removed at frame end
    const std::vector<std::unique_ptr<Instance>>& instances() const { return instances_; }

    // The first live instance of a kind, or nullptr.
    template <class T>
    T* find() const {
        for (const auto& p : instances_)
            if (!p->destroyed())
                if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
    template <class T>
    bool exists() const { return find<T>() != nullptr; }
    Instance* find_named(std::string_view name) const;
    template <class T, class F>
    void for_each(F&& f) const {
        for (std::size_t i = 0; i < instances_.size(); ++i)
            if (!instances_[i]->destroyed())
                if (auto* t = dynamic_cast<T*>(instances_[i].get())) f(*t);
    }

    // --- asynchronous calls. Each keeps its request in `slot`, a field of `asker`, and hands
    // the typed answer to `asker` alone (see requests.h); an empty handler just waits for it.
    using OnDialog = std::function<void(const DialogAnswer&)>;
    using OnHttp = std::function<void(const HttpReply&)>;
    using OnPicture = std::function<void(const PictureReply&)>;
    using OnVideoAd = std::function<void(const VideoAdReport&)>;
    using OnPush = std::function<void(const PushReport&)>;
    void show_message(Instance& asker, Request& slot, const std::string& text, OnDialog on_answer = {});
    // A message that nothing waits on (a refusal, a result): its closing reaches nobody.
    void show_notice(const std::string& text);
    void ask_question(Instance& asker, Request& slot, const std::string& text, OnDialog on_answer);
    void ask_text(Instance& asker, Request& slot, const std::string& prompt, const std::string& initial,
                  OnDialog on_answer);
    void ask_number(Instance& asker, Request& slot, const std::string& prompt, const std::string& initial,
                    OnDialog on_answer);
    void http_get(Instance& asker, Request& slot, const std::string& url, OnHttp on_reply);
    // A picture that reaches nobody is freed.
    void download_picture(Instance& asker, Request& slot, const std::string& url, OnPicture on_reply);
    // A photo file's picture (platform::Pictures::load_photo), decoded off the frame thread; a
    // backend that has it at once answers before this returns.
    void load_photo(Instance& asker, Request& slot, const std::string& path, OnPicture on_reply);
    // The services that report unasked: their reports go to the one listener, every one of
    // them, until the slot is forgotten or the listener goes; a newer listener replaces it.
    void listen_video_ads(Instance& listener, Request& slot, OnVideoAd on_report);
    void listen_push(Instance& listener, Request& slot, OnPush on_report);

    // Suspends every instance but `keep` (updates and drawing stop), and brings them back.
    // Asynchronous results wait for a suspended instance (see the frame order above).
    void suspend_others(const Instance* keep);
    void resume_all();

    // --- pop-ups: the newest open one owns the touches until it closes or goes away. One
    // opened by a touch hears that touch's screen-wide event too, like everything else did.
    void open_popup(Instance& popup);
    void close_popup(const Instance& popup);
    // The pop-up that owns the touches now, or nullptr.
    const Instance* open_popup_instance() const { return popups_.empty() ? nullptr : popups_.back(); }
    // Whether touches reach the instance now: no pop-up is open, or it is the pop-up or its part.
    bool touches_reach(const Instance& inst) const;

    // --- the touch point, in room coordinates
    double touch_x() const { return touch_x_; }
    double touch_y() const { return touch_y_; }
    bool touch_down() const { return touch_down_; }

    // --- running
    // One frame, in the order written above. A frame nobody sees (`drawn` false: one a loop runs
    // in one go before the last of them) skips the drawing, which changes nothing but what is
    // shown: the canvas and the description stay the last drawn frame's.
    void frame(bool drawn = true);
    // How many frames from now the next one that may change anything is (engine/frames_due.h
    // says how it is counted): 1 when it is the very next frame or the runtime cannot tell,
    // kNothingDue when nothing will change until input or an answer comes. A frame loop may
    // sleep until then; it runs every frame it slept through on waking.
    int frames_until_due() const;
    // The frames until `ms` of the platform's clock have passed (at least 1), for an instance
    // whose step waits on that clock.
    static int frames_for_ms(double ms);
    std::int64_t frame_count() const { return frames_; }
    const platform::Canvas& canvas() const { return canvas_; }
    platform::Canvas& canvas() { return canvas_; }
    // The end of the application: the end-of-run handlers run now; no frame runs after.
    void end_app();
    bool ended() const { return ended_; }
    // The description last handed to the platform, and how many times one was handed over.
    const platform::Semantics& semantics() const { return semantics_.shown(); }
    std::int64_t semantics_hand_overs() const { return semantics_.hand_overs(); }

private:
    void adopt(std::unique_ptr<Instance> inst);
    void draw();
    // An answer on its way to its asker: it reaches it while `slot` still holds `id`.
    struct Delivery {
        Instance* asker = nullptr;
        Request* slot = nullptr;
        platform::Handle id = platform::kNoHandle;
        bool lasting = false;  // a listener's: the slot keeps the request
        std::function<void(const platform::Answer&)> take;
    };
    using Channel = std::size_t;  // an answer's kind (platform::answer_kind)
    void expect(Instance& asker, Request& slot, Channel channel, platform::Handle id,
                std::function<void(const platform::Answer&)> take);
    void listen(Instance& listener, Request& slot, Channel channel, std::function<void(const platform::Answer&)> take);
    void route(const platform::Answer& result);
    void hand_over(const Delivery& d, const platform::Answer& result);
    void deliver_now(const Delivery& d, const platform::Answer& result);
    void drop(const platform::Answer& result);
    void deliver_async();
    void deliver_waiting_async();
    void deliver_input(const platform::InputEvent& ev);
    void change_room();
    void sweep_destroyed();

    platform::Platform& platform_;
    const platform::PictureCatalogue& pictures_;
    platform::Canvas canvas_;
    struct RoomDef {
        RoomBuilder builder;
        double width, height;
    };
    std::map<std::string, RoomDef, std::less<>> rooms_;
    std::string room_;
    std::string pending_room_;
    double room_width_ = kRoomWidth, room_height_ = kViewHeight;
    std::vector<std::unique_ptr<Instance>> instances_;
    std::vector<platform::InputEvent> input_;
    std::vector<platform::Answer> async_;
    // Answers due, by channel and handle; listeners by channel.
    std::map<std::pair<Channel, platform::Handle>, Delivery> expected_;
    std::map<Channel, Delivery> listeners_;
    platform::Handle next_listener_id_ = -1;  // listeners' requests: never a platform handle
    // Results kept for suspended askers, in arrival order.
    struct WaitingResult {
        Delivery delivery;
        platform::Answer result;
    };
    std::vector<WaitingResult> waiting_;
    std::vector<Instance*> popups_;  // open pop-ups, oldest first
    std::vector<Instance*> touch_layer_;  // behind the open pop-up while a touch is delivered
    std::vector<Instance*> draw_order_;
    std::vector<std::pair<Instance*, int>> fired_;
    double touch_x_ = 0, touch_y_ = 0;
    bool touch_down_ = false;
    std::int64_t frames_ = 0;
    std::int64_t screens_opened_ = 0;
    std::uint64_t serials_ = 0;
    bool ended_ = false;
    bool any_destroyed_ = false;
    int settling_ = 0;  // frames still run one by one after something happened
    KeyboardFocus focus_;
    SemanticsHandOver semantics_;
};

}  // namespace quillo::engine
