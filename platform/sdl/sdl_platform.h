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

#include "platform/common/backend_core.h"
#include "platform/common/dialog_overlay.h"
#include "platform/platform.h"
#include "platform/native/disk_storage.h"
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
    bool reduced_motion = false;  // the user asks for less motion (--reduced-motion)
};

class SdlPlatform final : public common::BackendCore,
                          public platform::Screen,
                          public platform::Clock,
                          public platform::Network,
                          public platform::Pictures,
                          public platform::Camera,
                          public platform::TiltSensor,
                          public platform::Feedback {
public:
    // `window` gives the display size (nullptr: the view's size); it must outlive this object.
    SdlPlatform(SdlSetup setup, SDL_Window* window);

    // --- fed by the window's event loop: push_input(), push_focus_input()
    // Whether the focused node takes the arrows (a list row, a slider, a mark); else they tilt.
    bool focus_takes_arrows() const;
    common::DialogOverlay& overlay() { return dialogs_; }
    TiltSource& tilt_source() { return tilt_; }
    const PictureStore& picture_store() const { return pictures_; }
    // The window's own layers over the app (the web view's frame, the simulated tilt, an open
    // dialog), in room coordinates of a view at (view_x, view_y).
    void draw_overlays(platform::Canvas& canvas, double view_x, double view_y, double view_w, double view_h,
                       std::int64_t frame) const;
    // Paths the app names, relative to the data folder (absolute device folders live in it too).
    std::string resolve(const std::string& path) const { return storage_.resolve(path); }

    // --- Device
    platform::Os os() const override { return setup_.os; }
    std::string device_name() const override;

    // --- Screen
    int display_width() const override;
    int display_height() const override;
    const platform::TextMetrics& text_metrics() const override;
    void show_semantics(const platform::Semantics& semantics) override { semantics_ = semantics; }
    bool reduced_motion() const override { return setup_.reduced_motion; }

    // --- Clock
    double now_ms() const override;
    int year() const override { return common::local_year(); }
    std::uint64_t clock_seed() const override;

    // --- TiltSensor, Feedback
    double tilt_y() const override { return tilt_.y(); }
    void vibrate(int ms) override { vibrator_.vibrate(ms); }
    void play_sound(const std::string& name) override { sound_.play(name); }

    // --- Pictures
    platform::PhotoLoad load_photo(const std::string& path) override;
    bool picture_size(int picture, int& w, int& h) const override { return pictures_.size(picture, w, h); }
    void free_picture(int picture) override { pictures_.free(picture); }
    int picture_from_sprite(const platform::Sprite* sprite) override { return surfaces_.sprite_picture(sprite); }
    int surface_create(int w, int h) override { return surfaces_.create(w, h); }
    void surface_draw_picture(int surface, int picture, double x, double y, double angle) override {
        surfaces_.draw_picture(surface, picture, x, y, angle);
    }
    int surface_to_picture(int surface) override { return surfaces_.to_picture(surface); }
    void surface_free(int surface) override { surfaces_.free(surface); }

    // --- Network
    bool network_up() const override { return true; }
    platform::Handle http_get(const std::string& url) override;
    platform::Handle download_picture(const std::string& url) override;

    // --- Camera
    bool camera_permission() const override { return camera_.permission(); }
    void request_camera_permission() override { note_once("camera", "the camera permission stays as --camera-permission set it"); }
    void start_camera(const std::string& folder, const std::string& file) override;

    // --- System
    void open_url(const std::string& url, bool new_window) override;
    void set_clipboard(const std::string& text) override;
    std::string clipboard() const override;

private:
    // The push stand-in's reports, finished requests and decoded pictures, and the dialogs' answers.
    void gather_answers(std::vector<platform::Answer>& out) override;
    // Requests and photo loads under way, the push stand-in's deliveries to come, a dialog's caret.
    bool work_pending() const override;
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
    WebViewStandIn webview_{setup_.http, this};
    PushStandIn push_;
    native::DiskStorage storage_;
    PictureDecoder decoder_;                                 // downloads
    PictureDecoder photo_decoder_{common::photo_limits()};  // photo files
    int in_flight_ = 0;  // requests and photo loads not yet answered
    HttpWorker http_;  // last: its thread stops before the rest goes
};

}  // namespace quillo::platform::sdl
