// The backend a new port starts from: every service compiles and answers harmlessly, so the app
// boots and runs its frames on a new system before anything of that system is written. A port
// copies this folder, renames the class and replaces one service at a time; each method says
// what the real one must do. What every backend does alike (handles, the answer queue, input
// queues, the four dialog calls, notes and faults said once, the stand-in Android release) comes
// from common::BackendCore; the port's frame loop runs the app through platform::HostedApp, as
// the desktop's (platform/sdl/desktop_loop.h) and the page's (platform/web/web_frame_loop.h) do.
#pragma once

#include <string>
#include <vector>

#include "platform/common/backend_core.h"

namespace quillo::platform::null {

// Text measured as if every character were half as wide as the font is high. A port measures
// with the DejaVu faces the other backends load, so a layout wraps and centres alike everywhere.
class NullTextMetrics final : public TextMetrics {
public:
    double line_width(Font font, std::string_view line) const override;
    double line_height(Font font) const override;
};

class NullPlatform final : public common::BackendCore {
public:
    // `data_dir`: the app's storage area (settings, language files, photos).
    explicit NullPlatform(Os os = Os::android, std::string data_dir = ".");

    // --- the frame loop's side: exit_requested(), the app used the platform's own exit call;
    // the loop ends the app.

    // --- device facts: what the system says about itself
    Os os() const override { return os_; }
    // The device's model name as the system gives it ("Pixel 7").
    std::string device_name() const override { return "Null device"; }
    bool is_tablet() const override { return false; }
    // android_release()/android_version(): the system's release ("13") and API level ("33") on
    // Android; BackendCore gives the stand-in ones.
    // A folder the user sees in the system's file manager; photos go below it.
    std::string external_storage_path() const override { return data_dir_ + "/storage"; }
    // Whether the device has a network right now (checked before each request).
    bool network_up() const override { return false; }
    // The display's size in pixels and where the app's drawing area starts below the system's bar.
    int display_width() const override;
    int display_height() const override;
    int drawing_area_top() const override { return 0; }

    // --- time and chance
    // Milliseconds since the app started, never going back.
    double now_ms() const override;
    // year(): the local year (BackendCore reads the C clock).
    // What "seed from the clock" gives: different from run to run on a real system.
    std::uint64_t clock_seed() const override { return 1; }
    // One frame period has passed on the run clock (a real port reads its system's clock instead).
    void frame_begins() override { ++frames_; }

    // --- sensors and feedback
    // The tilt towards the user, -1..1, from the motion sensor; 0 when there is none.
    double tilt_y() const override { return 0; }
    void vibrate(int /*ms*/) override {}
    // "click" or "beep", played without waiting.
    void play_sound(const std::string& /*name*/) override {}

    // --- storage: paths relative to data_dir() unless absolute
    std::string data_dir() const override { return data_dir_; }
    // A file's whole content; nullopt when it cannot be read.
    std::optional<std::string> read_file(const std::string& path) const override;
    // Replaces the file as a whole (write beside it, then rename): readers see old or new, never a mix.
    bool write_file(const std::string& path, const std::string& content) override;
    bool file_exists(const std::string& path) const override;
    bool delete_file(const std::string& path) override;
    // read_kept_file()/write_kept_file(): the settings file; Platform's default goes through the
    // two above. A disk backend refuses a file that is not its own to replace (platform/native/).

    // --- pictures: ids are never 0; 0 means "cannot"
    // Decodes a picture file (PNG, JPEG) into a picture of the system's own.
    int load_picture(const std::string& /*path*/) override { return 0; }
    bool picture_size(int /*picture*/, int& /*w*/, int& /*h*/) const override { return false; }
    void free_picture(int /*picture*/) override {}
    // A copy of the first frame of one of the app's own pictures (art/ names it).
    int picture_from_sprite(const Sprite* /*sprite*/) override { return 0; }
    // Off-screen surfaces: made cleared, a picture drawn in turned about its top-left corner,
    // copied whole into a new picture, freed.
    int surface_create(int /*w*/, int /*h*/) override { return 0; }
    void surface_draw_picture(int, int, double, double, double) override {}
    int surface_to_picture(int /*surface*/) override { return 0; }
    void surface_free(int /*surface*/) override {}

    // --- network: off the frame thread; the answer (HttpReply or PictureReply) comes through
    // take_answers() under the handle returned at once. Bounded in size and time (platform/sdl/http_worker.h).
    Handle http_get(const std::string& url) override;
    Handle download_picture(const std::string& url) override;

    // --- dialogs: BackendCore gives the four calls; a port shows the dialog here and answers
    // through take_answers() (a DialogAnswer). platform/common/dialog_overlay.h draws them over the app
    // for a system without dialogs of its own. Here every dialog is answered at once as closed.

    // --- outside pages, clipboard
    // Opens the page in the system's browser (a new window when asked, where the system has one).
    void open_url(const std::string& /*url*/, bool /*new_window*/) override {}
    void set_clipboard(const std::string& text) override { clipboard_ = text; }
    std::string clipboard() const override { return clipboard_; }

    // --- embedded web view (Android): one at most, placed in view coordinates over the app;
    // webview() reports what the app asked, webview_title() the page's title once it loaded.
    void webview_init() override {}
    void webview_create(const std::string& url, double x, double y, double w, double h) override;
    void webview_show(bool visible) override { webview_.visible = webview_.exists && visible; }
    void webview_move(double x, double y) override { webview_.x = x, webview_.y = y; }
    void webview_resize(double w, double h) override { webview_.w = w, webview_.h = h; }
    void webview_set_zoom(double zoom) override { webview_.zoom = zoom; }
    void webview_set_transparent(bool on) override { webview_.transparent = on; }
    void webview_set_cookies(bool on) override { webview_.cookies = on; }
    void webview_set_scrolling(bool on) override { webview_.scrolling = on; }
    void webview_navigate(const std::string& url) override { webview_.url = url; }
    void webview_reload() override { ++webview_.reloads; }
    std::string webview_title() const override { return ""; }
    void webview_destroy() override { webview_ = WebViewState{}; }
    const WebViewState& webview() const override { return webview_; }

    // --- camera: the permission as the system holds it; asking shows the system's question.
    bool camera_permission() const override { return false; }
    void request_camera_permission() override {}
    // Takes a photo into folder/file, where the app looks for it once the user says it is taken.
    void start_camera(const std::string& folder, const std::string& file) override;

    // --- the system's own ad banner (Windows Phone), `bottom_gap` pixels above the display's bottom.
    void system_ad_banner(bool, double) override {}

    // --- the app's life: exit_app() is the system's own exit call (BackendCore notes it for the
    // loop; a port calls the system's too, where it has one).
    // report_fault(): each fault once as a note (BackendCore); the app goes on.

    // --- the frame loop's inputs
    // take_input()/take_focus_input(): BackendCore hands over what the port's events pushed
    // (push_input(), push_focus_input(), in view coordinates).
    // Every answer due now: the queued ones, then the system's (finished requests, dialogs).
    void take_answers(std::vector<Answer>& out) override { take_queued_answers(out); }
    const TextMetrics& text_metrics() const override { return metrics_; }

private:
    // Answers at once as closed without an answer: ok false, no text.
    void present_dialog(Handle id, DialogKind kind, const std::string& text, std::string initial) override;
    // A request that cannot be served: failed, in the next frame.
    Handle fail_at_once(AnswerBody failed);

    Os os_;
    std::string data_dir_;
    NullTextMetrics metrics_;
    std::int64_t frames_ = 0;
    std::string clipboard_;
    WebViewState webview_;
};

}  // namespace quillo::platform::null
