// The desktop window's platform: every service the app asks for, served with SDL (dialogs drawn
// in the window, tilt, sound, vibration, clipboard, browser), libcurl (HTTP off the frame
// thread) and the native file functions. Services a desktop lacks (web view, camera, push)
// are harmless stand-ins that record what was asked and say so once on stderr; the
// web view's stand-in fetches each page and shows its title in the frame, and the push
// stand-in registers at start and delivers the payloads it was given.
// Everything runs on the frame thread except the HTTP worker and the picture decoder, whose
// results are handed back through take_answers().
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/native/kept_files.h"
#include "platform/common/backend_core.h"
#include "platform/common/dialog_overlay.h"
#include "platform/platform.h"
#include "platform/sdl/camera_standin.h"
#include "platform/sdl/http_worker.h"
#include "platform/sdl/offscreen_surfaces.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/picture_store.h"
#include "platform/sdl/push_stand_in.h"
#include "platform/sdl/sdl_webview.h"
#include "platform/sdl/sound_player.h"
#include "platform/sdl/tilt_source.h"
#include "platform/sdl/vibrator.h"

struct SDL_Window;

namespace quillo::platform::sdl {

struct SdlSetup {
    platform::Os os = platform::Os::windows;
    std::string data_dir;  // an existing folder: settings, language files, photos
    bool use_sensor = true;
    HttpWorker::Limits http;
    // The push stand-in (off for tests of the other services): it registers at start, then
    // delivers these payloads a few seconds apart.
    bool push_service = false;
    std::vector<std::string> push_payloads;
    CameraSetup camera;
};

class SdlPlatform final : public common::BackendCore {
public:
    // `window` gives the display size (nullptr: the view's size); it must outlive this object.
    SdlPlatform(SdlSetup setup, SDL_Window* window);

    // --- fed by the window's event loop: push_input(), push_focus_input()
    // Whether the focused node moves with the arrows (a list row, a slider); else they tilt.
    bool focus_takes_arrows() const;
    common::DialogOverlay& dialogs() { return dialogs_; }
    TiltSource& tilt() { return tilt_; }
    const PictureStore& pictures() const { return pictures_; }
    // The window's own layers over the app (the web view's frame, the simulated tilt, an open
    // dialog), in room coordinates of a view at (view_x, view_y).
    void draw_overlays(platform::Canvas& canvas, double view_x, double view_y, double view_w, double view_h,
                       std::int64_t frame) const;
    // Paths the app names, relative to the data folder (absolute device folders live in it too).
    std::string resolve(const std::string& path) const;

    // --- Platform
    platform::Os os() const override { return setup_.os; }
    std::string device_name() const override;
    bool is_tablet() const override { return false; }
    std::string external_storage_path() const override { return setup_.data_dir + "/storage"; }
    bool network_up() const override { return true; }
    int display_width() const override;
    int display_height() const override;
    int drawing_area_top() const override { return 0; }

    double now_ms() const override;
    std::uint64_t clock_seed() const override;

    double tilt_y() const override { return tilt_.y(); }
    void vibrate(int ms) override { vibrator_.vibrate(ms); }
    void play_sound(const std::string& name) override { sound_.play(name); }

    std::string data_dir() const override { return setup_.data_dir; }
    std::optional<std::string> read_file(const std::string& path) const override;
    bool write_file(const std::string& path, const std::string& content) override;
    bool file_exists(const std::string& path) const override;
    // A kept file that is not the app's to replace is said once on stderr.
    platform::KeptText read_kept_file(const std::string& path, std::size_t max_bytes) override;
    bool write_kept_file(const std::string& path, const std::string& content) override;
    bool delete_file(const std::string& path) override;
    int load_picture(const std::string& path) override { return pictures_.load_file(resolve(path)); }
    bool picture_size(int picture, int& w, int& h) const override { return pictures_.size(picture, w, h); }
    void free_picture(int picture) override { pictures_.free(picture); }
    int picture_from_sprite(const platform::Sprite* sprite) override { return surfaces_.sprite_picture(sprite); }
    int surface_create(int w, int h) override { return surfaces_.create(w, h); }
    void surface_draw_picture(int surface, int picture, double x, double y, double angle) override {
        surfaces_.draw_picture(surface, picture, x, y, angle);
    }
    int surface_to_picture(int surface) override { return surfaces_.to_picture(surface); }
    void surface_free(int surface) override { surfaces_.free(surface); }

    platform::Handle http_get(const std::string& url) override;
    platform::Handle download_picture(const std::string& url) override;

    void open_url(const std::string& url, bool new_window) override;
    void set_clipboard(const std::string& text) override;
    std::string clipboard() const override;

    void webview_init() override {}
    void webview_create(const std::string& url, double x, double y, double w, double h) override;
    void webview_show(bool visible) override { webview_.show(visible); }
    void webview_move(double x, double y) override { webview_.move(x, y); }
    void webview_resize(double w, double h) override { webview_.resize(w, h); }
    void webview_set_zoom(double zoom) override { webview_.set_zoom(zoom); }
    void webview_set_transparent(bool on) override { webview_.set_transparent(on); }
    void webview_set_cookies(bool on) override { webview_.set_cookies(on); }
    void webview_set_scrolling(bool on) override { webview_.set_scrolling(on); }
    void webview_navigate(const std::string& url) override { webview_.navigate(url); }
    void webview_reload() override { webview_.reload(); }
    std::string webview_title() const override { return webview_.title(); }
    void webview_destroy() override { webview_.destroy(); }
    const platform::WebViewState& webview() const override { return webview_.state(); }

    bool camera_permission() const override { return camera_.permission(); }
    void request_camera_permission() override { note_once("camera", "the camera permission stays as --camera-permission set it"); }
    void start_camera(const std::string& folder, const std::string& file) override;

    void system_ad_banner(bool, double) override {}  // the desktop has no system ad banner

    void take_answers(std::vector<platform::Answer>& out) override;
    const platform::TextMetrics& text_metrics() const override;
    void show_semantics(const platform::Semantics& semantics) override { semantics_ = semantics; }

private:
    void present_dialog(platform::Handle id, platform::DialogKind kind, const std::string& text,
                        std::string initial) override;

    SdlSetup setup_;
    SDL_Window* window_;
    std::uint64_t start_ticks_;
    platform::Semantics semantics_;  // as handed over last
    common::DialogOverlay dialogs_;
    TiltSource tilt_;
    SoundPlayer sound_;
    Vibrator vibrator_;
    PictureStore pictures_;
    OffscreenSurfaces surfaces_{pictures_};
    CameraStandIn camera_{setup_.camera};
    WebViewStandIn webview_;
    PushStandIn push_;
    native::KeptFiles kept_;
    PictureDecoder decoder_;
    HttpWorker http_;  // last: its thread stops before the rest goes
};

}  // namespace quillo::platform::sdl
