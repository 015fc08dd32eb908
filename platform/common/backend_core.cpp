#include "platform/common/backend_core.h"

#include <algorithm>
#include <cstdio>

namespace quillo::platform::common {

BackendCore::BackendCore(std::string where) : where_(std::move(where)) {
    services_.device = this;
    services_.dialogs = this;
    services_.events = this;
    services_.system = this;
    services_.web_view = &recorded_web_view_;
    services_.clock = &frame_count_clock_;
    services_.camera = &no_camera_;
    services_.tilt = &still_tilt_;
    services_.feedback = &silent_feedback_;
    services_.network = &no_network_;
    services_.pictures = &no_pictures_;
}

std::string BackendCore::android_release() const { return os() == Os::android ? kStandInAndroidRelease : ""; }
std::string BackendCore::android_version() const { return os() == Os::android ? kStandInAndroidVersion : ""; }

Handle BackendCore::open_dialog(DialogKind kind, const std::string& text, std::string initial) {
    // The handle exists before the dialog is presented, so an answer queued during present_dialog
    // can already carry it.
    const Handle id = next_handle();
    present_dialog(id, kind, text, std::move(initial));
    return id;
}

Handle BackendCore::show_message(const std::string& text) { return open_dialog(DialogKind::message, text, ""); }
Handle BackendCore::show_question(const std::string& text) { return open_dialog(DialogKind::question, text, ""); }
Handle BackendCore::get_string(const std::string& prompt, const std::string& initial) {
    return open_dialog(DialogKind::text, prompt, initial);
}
Handle BackendCore::get_number(const std::string& prompt, const std::string& initial) {
    return open_dialog(DialogKind::number, prompt, initial);
}

void BackendCore::open_url(const std::string& /*url*/, bool /*new_window*/) {
    note_once("pages", "none is opened");
}

void BackendCore::report_fault(const std::string& what) {
    if (faults_.insert(what).second) write_note("quillo: fault: " + what);
}

void BackendCore::note_once(const char* service, const char* what) const {
    // The service alone is the key: a second note about the same service is dropped even when its
    // `what` differs.
    if (noted_.insert(service).second) write_note(std::string("quillo: ") + service + " " + where_ + ": " + what);
}

void BackendCore::write_note(const std::string& line) const { std::fprintf(stderr, "%s\n", line.c_str()); }

void BackendCore::take_answers(std::vector<Answer>& out) {
    for (auto& r : answers_) out.push_back(std::move(r));
    answers_.clear();
    gather_answers(out);
}

void BackendCore::take_input(std::vector<InputEvent>& out) {
    out.insert(out.end(), input_.begin(), input_.end());
    input_.clear();
}

void BackendCore::take_focus_input(std::vector<FocusInput>& out) {
    out.insert(out.end(), focus_input_.begin(), focus_input_.end());
    focus_input_.clear();
}

double BackendCore::frame_time(double real_ms) const {
    last_time_ms_ = std::max(last_time_ms_, real_ms - frame_lag_ms_);
    return last_time_ms_;
}

}  // namespace quillo::platform::common
