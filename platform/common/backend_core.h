// What every backend does the same way, so a backend writes only what its system does: handles
// for asynchronous calls, the queue their answers wait in until the frame takes them, the four
// dialog calls (a backend only presents a dialog under the handle it is given), the device's
// input queues, notes said once, faults said once each, the stand-in answers a desktop or a page
// gives for an Android release, and a harmless default for every service a system may lack: a
// web view that records what it is asked, no camera, no tilt, no sound, no network, no
// pictures, and a clock that counts frames. A backend replaces a default by setting its own
// service in services_.
#pragma once

#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/common/default_services.h"
#include "platform/common/recorded_web_view.h"
#include "platform/platform.h"

namespace quillo::platform::common {

// What a backend that is no Android phone answers when the app runs as on Android.
inline constexpr const char* kStandInAndroidRelease = "13";
inline constexpr const char* kStandInAndroidVersion = "33";

class BackendCore : public Platform, public Device, public Dialogs, public Events, public System {
public:
    // --- fed by the backend's own event source
    void push_input(InputEvent ev) { input_.push_back(ev); }
    void push_focus_input(FocusInput in) { focus_input_.push_back(in); }
    // True once the app used the platform's own exit call: the frame loop ends the app.
    bool exit_requested() const { return exit_requested_; }

    // Says once per service, as a note, what a service does here instead.
    void note_once(const char* service, const char* what) const;
    // A new handle for an asynchronous call; never kNoHandle.
    Handle next_handle() { return ++last_handle_; }
    // An answer the backend has at once, handed over with the next take_answers().
    void queue_answer(Handle id, AnswerBody body) { answers_.push_back(Answer{id, std::move(body)}); }
    // Whether input or an answer waits for the next frame, which is then due at once.
    bool events_queued() const { return !answers_.empty() || !input_.empty() || !focus_input_.empty(); }
    // Whether the backend has work under way whose end does not wake the frame loop (a request
    // a worker thread answers, a stand-in's timed delivery, a dialog's blinking caret): the
    // loop then looks every so often (platform/common/frame_pacer.h).
    virtual bool work_pending() const { return false; }
    // How late the frame about to run is: one of the frames a loop runs in one go after a
    // sleep reads the clock as it would have at its own time, so what waits on the clock comes
    // in the frame it would have come in at frame rate (frame_time()).
    void set_frame_lag(double ms) { frame_lag_ms_ = ms; }

    // --- Device: no tablet; the stand-in release and API level on Android, nothing on the other systems
    bool is_tablet() const override { return false; }
    std::string android_release() const override;
    std::string android_version() const override;

    // --- Dialogs
    Handle show_message(const std::string& text) final;
    Handle show_question(const std::string& text) final;
    Handle get_string(const std::string& prompt, const std::string& initial) final;
    Handle get_number(const std::string& prompt, const std::string& initial) final;

    // --- System: pages are not opened and the clipboard is the run's own, unless the backend
    // has them; the exit call is noted for the frame loop; each fault once as a note.
    void open_url(const std::string& url, bool new_window) override;
    void set_clipboard(const std::string& text) override { clipboard_ = text; }
    std::string clipboard() const override { return clipboard_; }
    void exit_app() override { exit_requested_ = true; }
    void report_fault(const std::string& what) override;

    // --- Events: the queues, then what the backend gathers itself
    void take_input(std::vector<InputEvent>& out) final;
    void take_focus_input(std::vector<FocusInput>& out) final;
    void take_answers(std::vector<Answer>& out) final;

protected:
    // `where` ends each note about a missing service: "on this desktop", "in this browser".
    explicit BackendCore(std::string where = "here");

    // Shows a dialog under `id`; its answer comes back through take_answers().
    virtual void present_dialog(Handle id, DialogKind kind, const std::string& text, std::string initial) = 0;
    // Answers the backend's own sources have now (finished requests, dialogs), after the queued ones.
    virtual void gather_answers(std::vector<Answer>& /*out*/) {}
    // Where a note goes: stderr unless the backend has a console of its own.
    virtual void write_note(const std::string& line) const;

    // Serves every service the backend itself implements (the interfaces it derives from).
    template <class Backend>
    void serve_by(Backend& b) {
        if constexpr (std::is_base_of_v<Screen, Backend>) services_.screen = &b;
        if constexpr (std::is_base_of_v<Clock, Backend>) services_.clock = &b;
        if constexpr (std::is_base_of_v<Storage, Backend>) services_.storage = &b;
        if constexpr (std::is_base_of_v<Network, Backend>) services_.network = &b;
        if constexpr (std::is_base_of_v<WebView, Backend>) services_.web_view = &b;
        if constexpr (std::is_base_of_v<TiltSensor, Backend>) services_.tilt = &b;
        if constexpr (std::is_base_of_v<Pictures, Backend>) services_.pictures = &b;
        if constexpr (std::is_base_of_v<Camera, Backend>) services_.camera = &b;
        if constexpr (std::is_base_of_v<Feedback, Backend>) services_.feedback = &b;
    }

    // The defaults, for a backend that keeps one and adds to it.
    RecordedWebView recorded_web_view_;
    FrameCountClock frame_count_clock_;

    // The clock the app reads, from the backend's real one: less the frame's lag, never going back.
    double frame_time(double real_ms) const;

    // Opens a dialog under a new handle, as the four dialog calls do.
    Handle open_dialog(DialogKind kind, const std::string& text, std::string initial);

private:

    NoCamera no_camera_{*this};
    StillTilt still_tilt_;
    SilentFeedback silent_feedback_;
    NoNetwork no_network_{*this};
    NoPictures no_pictures_;

    std::string where_;
    Handle last_handle_ = kNoHandle;
    std::vector<Answer> answers_;
    std::vector<InputEvent> input_;
    std::vector<FocusInput> focus_input_;
    mutable std::set<std::string> noted_;
    std::set<std::string> faults_;
    std::string clipboard_;
    bool exit_requested_ = false;
    double frame_lag_ms_ = 0;
    mutable double last_time_ms_ = 0;
};

}  // namespace quillo::platform::common
