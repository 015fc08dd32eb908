#include "platform/null/null_platform.h"

#include "platform/native/disk_files.h"
#include "platform/view.h"

namespace quillo::platform::null {

double NullTextMetrics::line_width(Font font, std::string_view line) const {
    return 0.5 * font_size(font) * static_cast<double>(line.size());
}

double NullTextMetrics::line_height(Font font) const { return 1.2 * font_size(font); }

NullPlatform::NullPlatform(Os os, std::string data_dir) : BackendCore("on this port"), os_(os), data_dir_(std::move(data_dir)) {}

int NullPlatform::display_width() const { return kViewWidth; }
int NullPlatform::display_height() const { return kViewHeight; }

double NullPlatform::now_ms() const { return static_cast<double>(frames_) * 1000.0 / kFrameRate; }

std::optional<std::string> NullPlatform::read_file(const std::string& path) const {
    return native::read_whole_file(native::in_storage(data_dir_, path));
}

bool NullPlatform::write_file(const std::string& path, const std::string& content) {
    return native::write_file_atomically(native::in_storage(data_dir_, path), content);
}

bool NullPlatform::file_exists(const std::string& path) const {
    return native::file_exists(native::in_storage(data_dir_, path));
}

bool NullPlatform::delete_file(const std::string& path) { return native::delete_file(native::in_storage(data_dir_, path)); }

Handle NullPlatform::fail_at_once(AnswerBody failed) {
    const Handle id = next_handle();
    queue_answer(id, std::move(failed));
    return id;
}

Handle NullPlatform::http_get(const std::string& /*url*/) {
    note_once("network", "there is none; every request fails");
    return fail_at_once(HttpReply{});
}

Handle NullPlatform::download_picture(const std::string& /*url*/) {
    note_once("network", "there is none; every request fails");
    return fail_at_once(PictureReply{});
}

void NullPlatform::start_camera(const std::string& /*folder*/, const std::string& /*file*/) {
    note_once("camera", "there is none; no photo is taken");
}

void NullPlatform::present_dialog(Handle id, DialogKind /*kind*/, const std::string& /*text*/, std::string /*initial*/) {
    note_once("dialogs", "none is shown; each one is answered as closed");
    queue_answer(id, DialogAnswer{});
}

void NullPlatform::webview_create(const std::string& url, double x, double y, double w, double h) {
    webview_ = common::new_webview(url, x, y, w, h);
}

}  // namespace quillo::platform::null
