#include "platform/common/backend_core.h"

#include <cstdio>
#include <ctime>

namespace quillo::platform::common {

WebViewState new_webview(const std::string& url, double x, double y, double w, double h) {
    WebViewState v;
    v.exists = true;
    v.visible = true;
    v.url = url;
    v.x = x, v.y = y, v.w = w, v.h = h;
    return v;
}

std::string BackendCore::android_release() const { return os() == Os::android ? kStandInAndroidRelease : ""; }
std::string BackendCore::android_version() const { return os() == Os::android ? kStandInAndroidVersion : ""; }

int BackendCore::year() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

Handle BackendCore::open_dialog(DialogKind kind, const std::string& text, std::string initial) {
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

void BackendCore::report_fault(const std::string& what) {
    if (faults_.insert(what).second) write_note("quillo: fault: " + what);
}

void BackendCore::note_once(const char* service, const char* what) const {
    if (noted_.insert(service).second) write_note(std::string("quillo: ") + service + " " + where_ + ": " + what);
}

void BackendCore::write_note(const std::string& line) const { std::fprintf(stderr, "%s\n", line.c_str()); }

void BackendCore::take_queued_answers(std::vector<Answer>& out) {
    for (auto& r : answers_) out.push_back(std::move(r));
    answers_.clear();
}

void BackendCore::take_input(std::vector<InputEvent>& out) {
    out.insert(out.end(), input_.begin(), input_.end());
    input_.clear();
}

void BackendCore::take_focus_input(std::vector<FocusInput>& out) {
    out.insert(out.end(), focus_input_.begin(), focus_input_.end());
    focus_input_.clear();
}

}  // namespace quillo::platform::common
