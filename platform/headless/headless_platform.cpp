#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "art/art_table.h"
#include "engine/engine.h"
#include "platform/native/disk_files.h"

namespace quillo::platform::headless {

namespace {
// A saved photo is a small text file naming its size: the headless camera has no pixels.
constexpr const char* kPhotoMagic = "QUILLO-PHOTO";
}  // namespace

HeadlessPlatform::HeadlessPlatform(std::string data_dir, const TextMetrics& metrics)
    : data_dir_(std::move(data_dir)), metrics_(metrics) {
    // A run killed while it stored a file left its temporary file behind; nothing else removes it.
    native::remove_stale_temporaries(data_dir_);
}

double HeadlessPlatform::now_ms() const {
    return static_cast<double>(frames_) * 1000.0 / engine::kFrameRate;
}

std::string HeadlessPlatform::resolve(const std::string& path) const { return native::in_storage(data_dir_, path); }

std::optional<std::string> HeadlessPlatform::read_file(const std::string& path) const {
    return native::read_whole_file(resolve(path));
}

bool HeadlessPlatform::write_file(const std::string& path, const std::string& content) {
    return native::write_file_atomically(resolve(path), content);
}

bool HeadlessPlatform::file_exists(const std::string& path) const { return native::file_exists(resolve(path)); }

bool HeadlessPlatform::delete_file(const std::string& path) { return native::delete_file(resolve(path)); }

int HeadlessPlatform::make_picture(int w, int h) {
    pictures_[++last_picture_] = Picture{w, h};
    return last_picture_;
}

int HeadlessPlatform::load_picture(const std::string& path) {
    auto text = read_file(path);
    if (!text) return 0;
    int w = 0, h = 0;
    char magic[16] = {};
    if (std::sscanf(text->c_str(), "%15s %d %d", magic, &w, &h) != 3 || std::string(magic) != kPhotoMagic ||
        w <= 0 || h <= 0)
        return 0;
    return make_picture(w, h);
}

bool HeadlessPlatform::picture_size(int picture, int& w, int& h) const {
    auto it = pictures_.find(picture);
    if (it == pictures_.end()) return false;
    w = it->second.w;
    h = it->second.h;
    return true;
}

int HeadlessPlatform::picture_from_sprite(std::string_view sprite_name) {
    const art::Sprite* s = art::find(sprite_name);
    return s ? make_picture(s->width, s->height) : 0;
}

int HeadlessPlatform::surface_create(int w, int h) {
    if (w <= 0 || h <= 0) return 0;
    surfaces_[++last_surface_] = Surface{w, h, 0};
    return last_surface_;
}

void HeadlessPlatform::surface_draw_picture(int surface, int picture, double, double, double) {
    auto it = surfaces_.find(surface);
    if (it != surfaces_.end() && pictures_.count(picture)) ++it->second.draws;
}

int HeadlessPlatform::surface_to_picture(int surface) {
    auto it = surfaces_.find(surface);
    return it == surfaces_.end() ? 0 : make_picture(it->second.w, it->second.h);
}

Handle HeadlessPlatform::http_get(const std::string& url) {
    const Handle id = next_handle();
    requested_.push_back(url);
    pending_.push_back({id, false, url});
    return id;
}

Handle HeadlessPlatform::download_picture(const std::string& url) {
    const Handle id = next_handle();
    requested_.push_back(url);
    pending_.push_back({id, true, url});
    return id;
}

std::optional<PendingRequest> HeadlessPlatform::take_request(bool image) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingRequest& r) { return r.image == image; });
    if (it == pending_.end()) return std::nullopt;
    PendingRequest r = *it;
    pending_.erase(it);
    return r;
}

Handle HeadlessPlatform::open_dialog(DialogKind kind, const std::string& text, std::string initial) {
    const Handle id = next_handle();
    dialogs_.push_back({id, kind, text, std::move(initial)});
    return id;
}

Handle HeadlessPlatform::show_message(const std::string& text) { return open_dialog(DialogKind::message, text, ""); }
Handle HeadlessPlatform::show_question(const std::string& text) { return open_dialog(DialogKind::question, text, ""); }
Handle HeadlessPlatform::get_string(const std::string& prompt, const std::string& initial) {
    return open_dialog(DialogKind::text, prompt, initial);
}
Handle HeadlessPlatform::get_number(const std::string& prompt, double initial) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", initial);
    return open_dialog(DialogKind::number, prompt, buf);
}

const OpenDialog* HeadlessPlatform::find_dialog(Handle id) const {
    if (dialogs_.empty()) return nullptr;
    if (id == kNoHandle) return &dialogs_.front();
    for (const auto& d : dialogs_)
        if (d.id == id) return &d;
    return nullptr;
}

void HeadlessPlatform::close_dialog(Handle id) {
    std::erase_if(dialogs_, [&](const OpenDialog& d) { return d.id == id; });
}

void HeadlessPlatform::webview_create(const std::string& url, double x, double y, double w, double h) {
    webview_ = WebViewState{};
    webview_.exists = true;
    webview_.visible = true;
    webview_.url = url;
    webview_.x = x, webview_.y = y, webview_.w = w, webview_.h = h;
}

Handle HeadlessPlatform::start_camera(const std::string& folder, const std::string& file) {
    ++camera_started_;
    const Handle id = next_handle();
    camera_request_ = CameraRequest{id, folder + "/" + file};
    return id;
}

bool HeadlessPlatform::deliver_photo(int w, int h) {
    if (!camera_request_) return false;
    const std::string path = camera_request_->path;
    const std::string folder = path.substr(0, path.find_last_of('/'));
    std::error_code ec;
    std::filesystem::create_directories(resolve(folder), ec);
    char content[64];
    std::snprintf(content, sizeof content, "%s %d %d\n", kPhotoMagic, w, h);
    write_file(path, content);
    AsyncResult r{AsyncResult::Kind::camera};
    r.handle = camera_request_->id;
    r.ok = true;
    r.width = w;
    r.height = h;
    push_async(std::move(r));
    camera_request_.reset();
    return true;
}

void HeadlessPlatform::take_input(std::vector<InputEvent>& out) {
    out.insert(out.end(), input_.begin(), input_.end());
    input_.clear();
}

void HeadlessPlatform::take_async(std::vector<AsyncResult>& out) {
    for (auto& r : async_) out.push_back(std::move(r));
    async_.clear();
}

}  // namespace quillo::platform::headless
