// What every backend does the same way, so a backend writes only what its system does: handles
// for asynchronous calls, the queue their answers wait in until the frame takes them, the four
// dialog calls (a backend only presents a dialog under the handle it is given), the device's
// input queues, notes said once, faults said once each, and the stand-in answers a desktop or
// a page gives for an Android release.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace quillo::platform::common {

// What a backend that is no Android phone answers when the app runs as on Android.
inline constexpr const char* kStandInAndroidRelease = "13";
inline constexpr const char* kStandInAndroidVersion = "33";

// The web view as a backend has just made it: shown, at the place asked, with the page asked.
WebViewState new_webview(const std::string& url, double x, double y, double w, double h);

class BackendCore : public Platform {
public:
    // --- fed by the backend's own event source
    void push_input(InputEvent ev) { input_.push_back(ev); }
    void push_focus_input(FocusInput in) { focus_input_.push_back(in); }
    // True once the app used the platform's own exit call: the frame loop ends the app.
    bool exit_requested() const { return exit_requested_; }

    // --- Platform
    // The stand-in release and API level on Android, nothing on the other systems.
    std::string android_release() const override;
    std::string android_version() const override;
    // The year of the local clock.
    int year() const override;

    Handle show_message(const std::string& text) final;
    Handle show_question(const std::string& text) final;
    Handle get_string(const std::string& prompt, const std::string& initial) final;
    Handle get_number(const std::string& prompt, const std::string& initial) final;

    void exit_app() override { exit_requested_ = true; }
    // Each fault once as a note; the app goes on.
    void report_fault(const std::string& what) override;

    void take_input(std::vector<InputEvent>& out) override;
    void take_focus_input(std::vector<FocusInput>& out) override;

protected:
    // `where` ends each note about a missing service: "on this desktop", "in this browser".
    explicit BackendCore(std::string where = "here") : where_(std::move(where)) {}

    // A new handle for an asynchronous call; never kNoHandle.
    Handle next_handle() { return ++last_handle_; }
    // An answer the backend has at once, handed over with the next take_answers().
    void queue_answer(Handle id, AnswerBody body) { answers_.push_back(Answer{id, std::move(body)}); }
    // Moves the queued answers to `out`, oldest first.
    void take_queued_answers(std::vector<Answer>& out);

    // Shows a dialog under `id`; its answer comes back through take_answers().
    virtual void present_dialog(Handle id, DialogKind kind, const std::string& text, std::string initial) = 0;
    // Opens a dialog under a new handle, as the four dialog calls do.
    Handle open_dialog(DialogKind kind, const std::string& text, std::string initial);

    // Says once per service, as a note, what a service does here instead.
    void note_once(const char* service, const char* what) const;
    // Where a note goes: stderr unless the backend has a console of its own.
    virtual void write_note(const std::string& line) const;

private:
    std::string where_;
    Handle last_handle_ = kNoHandle;
    std::vector<Answer> answers_;
    std::vector<InputEvent> input_;
    std::vector<FocusInput> focus_input_;
    mutable std::set<std::string> noted_;
    std::set<std::string> faults_;
    bool exit_requested_ = false;
};

}  // namespace quillo::platform::common
