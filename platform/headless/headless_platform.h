// The headless backend: a complete platform with no window and no network. Time advances by
// exactly one frame per frame; sensors, network, dialogs, camera, push and the web view are
// scripted by whoever drives it (the scenario runner, tests); everything the app asks of the
// platform is recorded so it can be inspected afterwards. Handles, the answer and input queues,
// the dialog calls, the clipboard and the recorded web view come from the backend core, files
// from the disk storage every native backend shares; the rest it serves itself.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/backend_core.h"
#include "platform/common/turn_pixels.h"
#include "platform/native/disk_storage.h"
#include "platform/platform.h"

namespace quillo::platform::headless {

struct DeviceSetup {
    Os os = Os::android;
    std::string device_name = "Pixel 7";
    bool tablet = false;
    std::string android_release = common::kStandInAndroidRelease;
    std::string android_version = common::kStandInAndroidVersion;
    int display_w = 1080, display_h = 1920;
    int drawing_area_top = 0;
    int year = 2026;
    std::uint64_t seed = 1;
    bool network = true;
    bool camera_permission = true;
    bool reduced_motion = false;
};

struct OpenDialog {
    Handle id;
    DialogKind kind;
    std::string text;
    std::string initial;  // text entry: the initial text; number entry: the initial number as text
};

struct PendingRequest {
    Handle id;
    bool image;  // a picture download, else a text request
    std::string url;
};

struct OpenedPage {
    std::string url;
    bool new_window;
};

class HeadlessPlatform final : public common::BackendCore,
                               public Screen,
                               public Clock,
                               public Network,
                               public Pictures,
                               public Camera,
                               public TiltSensor,
                               public Feedback {
public:
    HeadlessPlatform(std::string data_dir, const TextMetrics& metrics);

    DeviceSetup setup;

    // --- driving it
    void set_tilt(double y) { tilt_ = y; }
    // An answer, or an unasked report, handed to the app with the next frame.
    void push_answer(Handle id, AnswerBody body) { queue_answer(id, std::move(body)); }
    void set_webview_title(std::string title) { recorded_web_view_.set_title(std::move(title)); }
    bool webview_initialised() const { return recorded_web_view_.initialised(); }
    // Answers a dialog (the oldest when id is kNoHandle). False when there is none to answer.
    const OpenDialog* find_dialog(Handle id) const;
    void close_dialog(Handle id);
    // Completes the oldest pending request of the kind; nullopt when none is pending.
    std::optional<PendingRequest> take_request(bool image);
    // A picture that exists only by its size (downloads, the app's own pictures).
    int make_picture(int w, int h);
    // A picture with pixels (photos, copies of off-screen surfaces).
    int make_picture(Pixels pixels);
    // The picture's pixels; nullptr when it is unknown or known by size only.
    const Pixels* picture_pixels(int picture) const;
    // What a photo of w x h shows here: a gradient with a white block in its top-left corner
    // and a black one in its top-right, so every turn and mirror can be told apart.
    static Pixels photo_pixels(int w, int h);
    // The camera has saved a photo of w x h at the path the app asked for.
    bool deliver_photo(int w, int h);

    // --- what the app did
    const std::vector<OpenDialog>& open_dialogs() const { return dialogs_; }
    const std::vector<PendingRequest>& pending() const { return pending_; }
    const std::vector<std::string>& requested() const { return requested_; }
    const std::vector<OpenedPage>& opened() const { return opened_; }
    const std::vector<int>& vibrations() const { return vibrations_; }
    const std::vector<std::string>& sounds() const { return sounds_; }
    // Every announcement handed over so far, with the frame and the clock it came at.
    struct Announcement {
        std::string text;
        std::int64_t frame = 0;
        double ms = 0;
    };
    const std::vector<Announcement>& announcements() const { return announcements_; }
    int camera_started() const { return camera_started_; }
    int permission_requests() const { return permission_requests_; }
    int exit_calls() const { return exit_calls_; }
    std::string resolve(const std::string& path) const { return storage_.resolve(path); }

    // --- Device
    Os os() const override { return setup.os; }
    std::string device_name() const override { return setup.device_name; }
    bool is_tablet() const override { return setup.tablet; }
    std::string android_release() const override { return setup.android_release; }
    std::string android_version() const override { return setup.android_version; }

    // --- Screen
    int display_width() const override { return setup.display_w; }
    int display_height() const override { return setup.display_h; }
    int drawing_area_top() const override { return setup.drawing_area_top; }
    const TextMetrics& text_metrics() const override { return metrics_; }
    bool reduced_motion() const override { return setup.reduced_motion; }
    void show_semantics(const Semantics& semantics) override;
    void system_ad_banner(bool on, double bottom_gap) override { system_banner_ = on, system_banner_gap_ = bottom_gap; }
    bool system_ad_banner_on() const { return system_banner_; }
    double system_ad_banner_gap() const { return system_banner_gap_; }

    // --- Clock: time advances by exactly one frame per frame
    double now_ms() const override;
    int year() const override { return setup.year; }
    std::uint64_t clock_seed() const override { return setup.seed; }
    void frame_begins() override { ++frames_; }

    // --- TiltSensor, Feedback
    double tilt_y() const override { return tilt_; }
    void vibrate(int ms) override { vibrations_.push_back(ms); }
    void play_sound(const std::string& name) override { sounds_.push_back(name); }

    // --- Pictures
    PhotoLoad load_photo(const std::string& path) override;
    bool picture_size(int picture, int& w, int& h) const override;
    void free_picture(int picture) override;
    int picture_from_sprite(const Sprite* sprite) override;
    int surface_create(int w, int h) override;
    void surface_draw_picture(int surface, int picture, double x, double y, double angle) override;
    int surface_to_picture(int surface) override;
    void surface_free(int surface) override;
    // The pixels held by pictures and surfaces now, and the most ever held at once.
    std::size_t pixels_held() const { return pixels_held_; }
    std::size_t peak_pixels_held() const { return peak_pixels_held_; }
    int picture_count() const { return static_cast<int>(pictures_.size()); }
    int surface_count() const { return static_cast<int>(surfaces_.size()); }

    // --- Network
    bool network_up() const override { return setup.network; }
    Handle http_get(const std::string& url) override;
    Handle download_picture(const std::string& url) override;

    // --- Camera
    bool camera_permission() const override { return setup.camera_permission; }
    void request_camera_permission() override { ++permission_requests_; }
    void start_camera(const std::string& folder, const std::string& file) override;

    // --- System
    void open_url(const std::string& url, bool new_window) override { opened_.push_back({url, new_window}); }
    void exit_app() override { ++exit_calls_; }
    void report_fault(const std::string& what) override { faults_.push_back(what); }
    // Every fault the app reported, in order.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    void present_dialog(Handle id, DialogKind kind, const std::string& text, std::string initial) override {
        dialogs_.push_back({id, kind, text, std::move(initial)});
    }

    native::DiskStorage storage_;
    const TextMetrics& metrics_;
    std::int64_t frames_ = 0;
    double tilt_ = 0;
    std::vector<OpenDialog> dialogs_;
    std::vector<PendingRequest> pending_;
    std::vector<std::string> requested_;
    std::vector<OpenedPage> opened_;
    std::vector<int> vibrations_;
    std::vector<std::string> sounds_;
    std::vector<Announcement> announcements_;
    std::uint32_t announcements_seen_ = 0;
    std::map<int, Pixels> pictures_;
    int last_picture_ = 0;
    // A surface keeps real pixels; one that only size-known pictures were drawn into copies
    // into a size-known picture, as they would.
    struct Surface { Pixels pixels; int draws = 0; bool painted = false; };
    std::map<int, Surface> surfaces_;
    int last_surface_ = 0;
    std::size_t pixels_held_ = 0, peak_pixels_held_ = 0;
    void hold_pixels(std::size_t n);
    void drop_pixels(std::size_t n) { pixels_held_ -= n; }
    bool system_banner_ = false;
    double system_banner_gap_ = 0;
    std::optional<std::string> photo_path_;  // where the camera under way saves its photo
    int camera_started_ = 0;
    int permission_requests_ = 0;
    int exit_calls_ = 0;
    std::vector<std::string> faults_;
};

}  // namespace quillo::platform::headless
