// The browser's platform: every service the app asks for, served by the page through the
// JavaScript layer (platform/web/js/): the settings file and other files in the page's
// persistent storage, HTTP through fetch with the desktop's size and time limits, tilt from
// devicemotion, sounds through Web Audio, vibration, clipboard and window.open where the
// browser has them, dialogs drawn in the canvas (the phone's keyboard through a hidden input),
// the web view as an <iframe> over the canvas, the camera through the browser's photo picker.
// What a page cannot do (exit, push) is a harmless stand-in that says so once in the
// console.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/common/backend_core.h"
#include "platform/common/dialog_overlay.h"
#include "platform/common/kept_texts.h"
#include "platform/platform.h"
#include "platform/web/web_frame_view.h"
#include "platform/web/web_text_metrics.h"

namespace quillo::platform::web {

struct WebSetup {
    platform::Os os = platform::Os::android;
    std::size_t http_max_bytes = 1 << 20;  // the desktop's limits
    double http_timeout_ms = 30'000;
};

class WebPlatform final : public common::BackendCore,
                          public platform::Screen,
                          public platform::Clock,
                          public platform::Storage,
                          public platform::Network,
                          public platform::Pictures,
                          public platform::Camera,
                          public platform::TiltSensor,
                          public platform::Feedback {
public:
    explicit WebPlatform(WebSetup setup);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // The one platform the page's events reach (see web_events.cpp); nullptr before and after.
    static WebPlatform* active();

    // --- fed by the page's events, in view coordinates
    void pointer_press(double x, double y);
    void pointer_move(double x, double y);
    void pointer_release(double x, double y);
    enum class Key { back, escape, enter, backspace };
    void key(Key k);
    void type(std::string_view utf8);
    // The open entry's whole text, as the phone's keyboard left the hidden field.
    void set_entry(std::string_view utf8);
    void http_done(Handle id, bool ok, std::string body);
    void image_done(Handle id, int picture, int w, int h);
    void photo_done(Handle id, int picture, int w, int h, bool too_large);
    void camera_done(Handle id, bool ok, int w, int h);

    platform::common::DialogOverlay& overlay() { return dialogs_; }
    // Tells the page whether the phone's keyboard is wanted (an open text or number entry).
    void sync_text_input();
    // A keyboard move from the page's elements (Tab itself moves the page's own focus) comes in
    // through push_focus_input().
    // Hands the page the screen's description (the app's, or an open dialog's) when it changed.
    void sync_semantics();
    // The page's own layers over the app: an open dialog.
    void draw_overlays(platform::Canvas& canvas, double view_x, double view_y, std::int64_t frame) const;

    // --- Device
    platform::Os os() const override { return setup_.os; }
    std::string device_name() const override;

    // --- Screen
    int display_width() const override;
    int display_height() const override;
    const platform::TextMetrics& text_metrics() const override { return metrics_; }
    void fonts_loaded() { metrics_.forget(); }
    void show_semantics(const platform::Semantics& semantics) override;
    bool reduced_motion() const override;

    // --- Clock
    double now_ms() const override;
    int year() const override { return common::local_year(); }
    std::uint64_t clock_seed() const override;

    // --- TiltSensor, Feedback
    double tilt_y() const override;
    void vibrate(int ms) override;
    void play_sound(const std::string& name) override;

    // --- Storage: the page's persistent storage
    std::string data_dir() const override { return "/quillo"; }
    std::string external_storage_path() const override { return data_dir() + "/storage"; }
    std::optional<std::string> read_file(const std::string& path) const override;
    bool write_file(const std::string& path, const std::string& content) override;
    bool file_exists(const std::string& path) const override;
    bool delete_file(const std::string& path) override;
    // A settings text larger than the app reads is refused once and never replaced: the visit
    // keeps its settings in memory (common::KeptTexts).
    platform::KeptText read_kept_file(const std::string& path, std::size_t max_bytes) override;
    platform::StoreOutcome write_kept_file(const std::string& path, const std::string& content) override;

    // --- Pictures
    PhotoLoad load_photo(const std::string& path) override;
    bool picture_size(int picture, int& w, int& h) const override;
    void free_picture(int picture) override;
    int picture_from_sprite(const Sprite* sprite) override;
    int surface_create(int w, int h) override;
    void surface_draw_picture(int surface, int picture, double x, double y, double angle) override;
    int surface_to_picture(int surface) override;
    void surface_free(int surface) override;

    // --- Network: fetch, with the desktop's size and time limits
    bool network_up() const override;
    Handle http_get(const std::string& url) override;
    Handle download_picture(const std::string& url) override;

    // --- System
    void open_url(const std::string& url, bool new_window) override;
    void set_clipboard(const std::string& text) override;
    std::string clipboard() const override;
    void exit_app() override;

    // --- Camera: the phone's camera through the browser's photo picker, which needs no permission of its own.
    bool camera_permission() const override { return true; }
    void request_camera_permission() override;
    void start_camera(const std::string& folder, const std::string& file) override;


    // Paths the app names, relative to the data folder unless absolute: the storage keys.
    std::string resolve(const std::string& path) const;

private:
    void present_dialog(Handle id, platform::DialogKind kind, const std::string& text, std::string initial) override;
    // Notes and faults go to the page's console.
    void write_note(const std::string& line) const override;
    // The dialogs' answers, but for the sensor note's.
    void gather_answers(std::vector<platform::Answer>& out) override;
    // A dialog's blinking caret; every answer of the page's own wakes the loop instead.
    bool work_pending() const override;
    // Once the scale has read the tilt: says once, in a message box, why it cannot weigh when the
    // page knows there is no usable sensor. The box's answer is the platform's, not the app's.
    void tell_about_sensor();
    // A tilt source has started since (a reading came, a key tilted): the note goes.
    void withdraw_sensor_note();
    void drop_sensor_answer(std::vector<platform::Answer>& out);
    // The page's storage under its key: the text, at most max_bytes of it, and its store.
    platform::KeptText read_stored(const std::string& key, std::size_t max_bytes) const;
    platform::StoreOutcome store(const std::string& key, const std::string& content);

    WebSetup setup_;
    WebTextMetrics metrics_;
    platform::common::DialogOverlay dialogs_;
    platform::Semantics semantics_;  // the app's, as the engine handed it over last
    std::string semantics_sent_;     // what the page was given last
    bool semantics_new_ = true;      // handed over since the last look (the first look sends one)
    bool dialog_described_ = false;  // a dialog was open at the last look
    struct OpenDialog {
        Handle handle;
        platform::DialogKind kind;
    };
    std::deque<OpenDialog> open_dialogs_;  // the dialogs not answered yet, oldest first
    WebFrameView webview_{*this, setup_.http_max_bytes, setup_.http_timeout_ms};
    platform::common::KeptTexts kept_{
        [this](const std::string& key, std::size_t max_bytes) { return read_stored(key, max_bytes); },
        [this](const std::string& key, const std::string& content) { return store(key, content); }};
    bool down_ = false, down_in_dialog_ = false;
    bool text_input_on_ = false;
    mutable bool tilt_read_ = false;
    int sensor_told_ = 0;          // the sensor state last told, 0 none told
    Handle sensor_note_ = kNoHandle;
};

}  // namespace quillo::platform::web
