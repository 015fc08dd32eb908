#include "platform/web/web_platform.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/view.h"
#include "platform/native/disk_files.h"
#include "platform/web/semantics_text.h"
#include "platform/web/web_bridge.h"

namespace quillo::platform::web {

using platform::Answer;
using platform::DialogKind;
using platform::InputEvent;

namespace {

WebPlatform* g_active = nullptr;


}  // namespace

WebPlatform::WebPlatform(WebSetup setup)
    : BackendCore("in this browser"), setup_(setup), dialogs_(metrics_, kViewWidth, kViewHeight) {
    serve_by(*this);
    services_.web_view = &webview_;
    g_active = this;
}

WebPlatform::~WebPlatform() {
    // Leaves the pointer alone if a newer platform has taken it over.
    if (g_active == this) g_active = nullptr;
}

WebPlatform* WebPlatform::active() { return g_active; }

void WebPlatform::write_note(const std::string& line) const { qw_note(line.data(), line.size()); }

std::string WebPlatform::resolve(const std::string& path) const { return native::in_storage(data_dir(), path); }

// --- input: a press that starts on an open dialog belongs to it until released

void WebPlatform::pointer_press(double x, double y) {
    down_ = true;
    // The owner is settled once per press. If a press on the app opens a dialog, its release still
    // goes to the app, which would otherwise be left with a press that never ends.
    down_in_dialog_ = dialogs_.active();
    if (down_in_dialog_) dialogs_.press(x, y);
    else push_input(InputEvent{InputEvent::Kind::press, x, y});
}

void WebPlatform::pointer_move(double x, double y) {
    // Moves with no press held are dropped, and so are drags that began on a dialog.
    if (down_ && !down_in_dialog_) push_input(InputEvent{InputEvent::Kind::move, x, y});
}

void WebPlatform::pointer_release(double x, double y) {
    // A second release, or one whose press was never seen, changes nothing.
    if (!down_) return;
    down_ = false;
    if (down_in_dialog_) dialogs_.release(x, y);
    else push_input(InputEvent{InputEvent::Kind::release, x, y});
}

void WebPlatform::key(Key k) {
    using DK = platform::common::DialogOverlay::Key;
    if (dialogs_.active()) {
        switch (k) {
            case Key::back: dialogs_.key(DK::back); break;
            case Key::escape: dialogs_.key(DK::escape); break;
            case Key::enter: dialogs_.key(DK::enter); break;
            case Key::backspace: dialogs_.key(DK::backspace); break;
        }
        // The key stops here even if it has just closed the dialog, so one escape cannot also act
        // on the app behind it. With no dialog open, only back and escape go on to the app.
        return;
    }
    switch (k) {
        case Key::back: push_input(InputEvent{InputEvent::Kind::key_back}); break;
        case Key::escape: push_input(InputEvent{InputEvent::Kind::key_escape}); break;
        default: break;
    }
}

void WebPlatform::type(std::string_view utf8) {
    if (dialogs_.wants_text()) dialogs_.type(utf8);
}

// Replaces the entry by emptying it with backspaces and typing the new text, so the dialog applies
// its own rules to every character just as for typed keys.
void WebPlatform::set_entry(std::string_view utf8) {
    if (!dialogs_.wants_text()) return;
    while (!dialogs_.entry().empty()) dialogs_.key(platform::common::DialogOverlay::Key::backspace);
    dialogs_.type(utf8);
    // What the entry kept (a number keeps only what a number holds) goes back to the field.
    const std::string& kept = dialogs_.entry();
    // Sent only on a difference: if the page gave 12a and the entry kept 12, the field is set to
    // 12; if all was kept, the field is left alone.
    if (kept != utf8) qw_entry_set(kept.data(), kept.size());
}

void WebPlatform::show_semantics(const platform::Semantics& semantics) {
    semantics_ = semantics;
    semantics_new_ = true;
}

bool WebPlatform::reduced_motion() const { return qw_reduced_motion() != 0; }

// Compared as text, so a dialog's opening and closing count as changes too.
void WebPlatform::sync_semantics() {
    // With no dialog open now or at the last look, the description is the app's alone, and the
    // app hands it over only when it changed: a still screen's frame writes none out.
    const bool dialog = dialogs_.active();
    if (!semantics_new_ && !dialog && !dialog_described_) return;
    semantics_new_ = false;
    dialog_described_ = dialog;
    std::string text = semantics_text(semantics_, dialogs_);
    if (text == semantics_sent_) return;
    semantics_sent_ = std::move(text);
    qw_semantics(semantics_sent_.data(), semantics_sent_.size());
}

void WebPlatform::sync_text_input() {
    const bool want = dialogs_.wants_text();
    if (want == text_input_on_) return;
    text_input_on_ = want;
    // A number entry asks for the phone's number pad.
    const bool numeric = want && !open_dialogs_.empty() && open_dialogs_.front().kind == DialogKind::number;
    const std::string& entry = dialogs_.entry();
    qw_text_input(want, numeric, entry.data(), entry.size());
}

void WebPlatform::draw_overlays(platform::Canvas& canvas, double view_x, double view_y, std::int64_t frame) const {
    dialogs_.draw(canvas, view_x, view_y, frame);
}

// --- device

std::string WebPlatform::device_name() const { return take_page_string(qw_device_name()); }
bool WebPlatform::network_up() const { return qw_online() != 0; }
int WebPlatform::display_width() const { return qw_display_width(); }
int WebPlatform::display_height() const { return qw_display_height(); }
double WebPlatform::now_ms() const { return frame_time(qw_now_ms()); }

std::uint64_t WebPlatform::clock_seed() const {
    // The page clock, in microseconds, is shifted up 20 bits before mixing, so the low 20 bits
    // come from the wall clock alone. At 1.5 ms the second part is 1500 shifted by 20.
    return static_cast<std::uint64_t>(qw_wall_ms()) ^ (static_cast<std::uint64_t>(qw_now_ms() * 1000) << 20);
}

double WebPlatform::tilt_y() const {
    // Marks that the app really uses the tilt; take_async() reads the mark and clears it, so an
    // app that never reads the tilt gets no sensor message.
    tilt_read_ = true;
    return qw_tilt_y();
}

void WebPlatform::tell_about_sensor() {
    const int state = qw_sensor_state();
    // State 0 gives nothing to tell, and one message at a time is enough. Only the last state told
    // is remembered: 2, 0, 2 tells once, while 2 followed by another nonzero state tells again
    // once the first message is answered.
    if (state == 0 || state == sensor_told_ || sensor_note_ != kNoHandle) return;
    sensor_told_ = state;
    sensor_note_ = open_dialog(DialogKind::message,
                               state == 2 ? "Motion sensor access was refused, so the scale cannot weigh. "
                                            "Tap the screen to be asked again."
                                          : "This browser gives the app no motion sensor, so the scale cannot weigh.",
                               "");
}

void WebPlatform::withdraw_sensor_note() {
    if (sensor_note_ != kNoHandle && qw_sensor_state() == 0) dialogs_.close(sensor_note_);
}

void WebPlatform::drop_sensor_answer(std::vector<Answer>& out) {
    if (sensor_note_ == kNoHandle) return;
    for (auto it = out.begin(); it != out.end(); ++it) {
        if (!std::holds_alternative<platform::DialogAnswer>(it->body) || it->handle != sensor_note_) continue;
        out.erase(it);
        sensor_note_ = kNoHandle;
        return;
    }
}
void WebPlatform::vibrate(int ms) { qw_vibrate(ms); }
void WebPlatform::play_sound(const std::string& name) { qw_play_sound(name.data(), name.size()); }

// --- storage

std::optional<std::string> WebPlatform::read_file(const std::string& path) const {
    platform::KeptText got = read_stored(resolve(path), SIZE_MAX);
    if (got.standing == platform::KeptText::Standing::missing) return std::nullopt;
    return std::move(got.text);
}

bool WebPlatform::write_file(const std::string& path, const std::string& content) {
    return store(resolve(path), content) == platform::StoreOutcome::stored;
}

platform::KeptText WebPlatform::read_kept_file(const std::string& path, std::size_t max_bytes) {
    bool first_refusal = false;
    platform::KeptText got = kept_.read(resolve(path), max_bytes, &first_refusal);
    if (first_refusal)
        write_note("quillo: " + resolve(path) + " in the page's storage is larger than the app reads; it is left as "
                   "it is and this visit keeps its settings in memory");
    return got;
}

platform::StoreOutcome WebPlatform::write_kept_file(const std::string& path, const std::string& content) {
    return kept_.write(resolve(path), content);
}

platform::KeptText WebPlatform::read_stored(const std::string& key, std::size_t max_bytes) const {
    using Standing = platform::KeptText::Standing;
    int found = 0, size = 0;
    char* data = qw_file_read(key.data(), key.size(), static_cast<double>(max_bytes), &found, &size);
    std::string content = data && size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
    std::free(data);
    if (found == 0) return {Standing::missing, {}};
    if (found == 2) return {Standing::refused, {}};
    return {Standing::usable, std::move(content)};
}

platform::StoreOutcome WebPlatform::store(const std::string& key, const std::string& content) {
    switch (qw_file_write(key.data(), key.size(), content.data(), content.size())) {
        case 1: return platform::StoreOutcome::stored;
        case -1: return platform::StoreOutcome::storage_full;
        case -2: return platform::StoreOutcome::not_permitted;
        default: return platform::StoreOutcome::failed;
    }
}

bool WebPlatform::file_exists(const std::string& path) const {
    const std::string key = resolve(path);
    return qw_file_exists(key.data(), key.size()) != 0;
}

bool WebPlatform::delete_file(const std::string& path) {
    const std::string key = resolve(path);
    return qw_file_delete(key.data(), key.size()) != 0;
}

PhotoLoad WebPlatform::load_photo(const std::string& path) {
    const Handle id = next_handle();
    const std::string key = resolve(path);
    qw_photo_load(static_cast<double>(id), key.data(), key.size());
    return {id, {}};
}

bool WebPlatform::picture_size(int picture, int& w, int& h) const { return qw_picture_size(picture, &w, &h) != 0; }
void WebPlatform::free_picture(int picture) { qw_picture_free(picture); }

int WebPlatform::picture_from_sprite(const Sprite* s) {
    // 0 stands for no picture, as it does in image_done().
    if (!s) return 0;
    return qw_sprite_picture(qw_sprite_id(s->name.data(), s->name.size(), s->width, s->height, s->frames));
}

int WebPlatform::surface_create(int w, int h) { return qw_surface_create(w, h); }
void WebPlatform::surface_draw_picture(int surface, int picture, double x, double y, double angle) {
    qw_surface_draw(surface, picture, x, y, angle);
}
int WebPlatform::surface_to_picture(int surface) { return qw_surface_to_picture(surface); }
void WebPlatform::surface_free(int surface) { qw_surface_free(surface); }

// --- network

Handle WebPlatform::http_get(const std::string& url) {
    const Handle id = next_handle();
    // The handle crosses to the page as a double, which holds whole numbers exactly up to 2 to the
    // power 53, and comes back the same way with the answer.
    qw_http_get(static_cast<double>(id), url.data(), url.size(), 0, static_cast<double>(setup_.http_max_bytes),
                setup_.http_timeout_ms);
    return id;
}

Handle WebPlatform::download_picture(const std::string& url) {
    const Handle id = next_handle();
    // The same request as http_get() except for the flag, 1 here and 0 there.
    qw_http_get(static_cast<double>(id), url.data(), url.size(), 1, static_cast<double>(setup_.http_max_bytes),
                setup_.http_timeout_ms);
    return id;
}

void WebPlatform::http_done(Handle id, bool ok, std::string body) {
    queue_answer(id, platform::HttpReply{ok, std::move(body)});
}

void WebPlatform::image_done(Handle id, int picture, int w, int h) {
    queue_answer(id, platform::PictureReply{picture != 0, picture, w, h});
}

void WebPlatform::photo_done(Handle id, int picture, int w, int h, bool too_large) {
    queue_answer(id, platform::PictureReply{picture != 0, picture, w, h, too_large});
}

// --- dialogs

void WebPlatform::present_dialog(Handle id, DialogKind kind, const std::string& text, std::string initial) {
    dialogs_.open(id, kind, text, std::move(initial));
    open_dialogs_.push_back({id, kind});
}

// --- outside pages, clipboard

void WebPlatform::open_url(const std::string& url, bool new_window) { qw_open_url(url.data(), url.size(), new_window); }
void WebPlatform::set_clipboard(const std::string& text) { qw_clipboard_set(text.data(), text.size()); }
std::string WebPlatform::clipboard() const { return take_page_string(qw_clipboard_get()); }

// --- what a page cannot do

void WebPlatform::request_camera_permission() {}  // nothing to ask: camera_permission() holds

void WebPlatform::start_camera(const std::string& folder, const std::string& file) {
    const std::string path = resolve(folder + "/" + file);
    qw_camera_start(static_cast<double>(next_handle()), path.data(), path.size());
}

void WebPlatform::camera_done(Handle /*id*/, bool ok, int /*w*/, int /*h*/) {
    // The app finds the photo in its file when the user says it is taken; only a failure is news.
    if (!ok) note_once("camera", "no photo was taken: the picker was closed or the picture could not be read");
}

void WebPlatform::exit_app() {
    note_once("exit", "a page cannot close itself; the app stops and the page stays");
    // The frame loop checks exit_requested() after each frame and ends the app there, not inside
    // this call.
    BackendCore::exit_app();
}

// --- the frame loop's inputs

bool WebPlatform::work_pending() const { return dialogs_.wants_text(); }

void WebPlatform::gather_answers(std::vector<Answer>& out) {
    if (tilt_read_) tell_about_sensor();
    tilt_read_ = false;
    withdraw_sensor_note();
    const std::size_t before = out.size();
    dialogs_.take_answers(out);
    for (std::size_t i = before; i < out.size(); ++i)
        std::erase_if(open_dialogs_, [&](const OpenDialog& d) { return d.handle == out[i].handle; });
    drop_sensor_answer(out);
}

}  // namespace quillo::platform::web
