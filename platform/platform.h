// Every service the app reaches outside itself. The app asks os() and branches on the answer;
// it never compiles differently per system. A backend implements all of it: the headless one
// scripted and recording, the window one with SDL and libcurl. Asynchronous services return a
// handle at once; their answers (platform/answers.h) come back through take_answers(), and the
// runtime hands each to the one object that asked (engine/requests.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/answers.h"
#include "platform/canvas.h"
#include "platform/semantics.h"

namespace quillo::platform {

enum class Os : std::uint8_t { android, ios, windows, winphone };
const char* os_name(Os os);
std::optional<Os> os_from_name(std::string_view name);

// Input as the device reports it, in view coordinates (0..kViewWidth wide, see view.h).
struct InputEvent {
    enum class Kind : std::uint8_t { press, move, release, right_press, key_back, key_escape };
    InputEvent(Kind k, double x = 0, double y = 0) : kind(k), x(x), y(y) {}
    Kind kind;
    double x, y;
};

enum class DialogKind : std::uint8_t { message, question, text, number };

// The most of a web page's title that is kept: room for every marker a title carries, bounded
// against a page whose title runs to megabytes.
inline constexpr std::size_t kMaxPageTitleBytes = 1024;
// The most of a title a web view reports, and so the most searched for markers before the title
// is cut for keeping (a page itself is at most a mebibyte).
inline constexpr std::size_t kMaxReportedTitleBytes = std::size_t{1} << 20;

// At most max_bytes of text, never cutting a UTF-8 code point in two.
std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes);

// A file the app keeps for itself and rewrites (the settings file), as read for its store.
struct KeptText {
    // missing: nothing there yet, a write creates it. usable: the text is the file's. refused: the
    // file may not be replaced (not a plain file, unreadable, too large: `text` empty; read-only:
    // `text` its content); for the rest of the run the store lives in memory, starting from `text`.
    enum class Standing : std::uint8_t { missing, usable, refused };
    Standing standing = Standing::missing;
    std::string text;
};

// The embedded web view (Android): one at most, owned by whoever created it.
struct WebViewState {
    bool exists = false, visible = false;
    std::string url;
    double x = 0, y = 0, w = 0, h = 0;
    double zoom = 0;
    bool cookies = false, transparent = false, scrolling = true;
    int reloads = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // --- device facts
    virtual Os os() const = 0;
    virtual std::string device_name() const = 0;
    virtual bool is_tablet() const = 0;
    virtual std::string android_release() const = 0;
    virtual std::string android_version() const = 0;
    virtual std::string external_storage_path() const = 0;
    virtual bool network_up() const = 0;
    virtual int display_width() const = 0;
    virtual int display_height() const = 0;
    virtual int drawing_area_top() const = 0;

    // --- time and chance
    virtual double now_ms() const = 0;  // the run clock
    virtual int year() const = 0;
    virtual std::uint64_t clock_seed() const = 0;  // what "seed from the clock" gives
    // The host calls it before each frame: a clock that counts frames moves on by one; a clock
    // of real time has nothing to do.
    virtual void frame_begins() {}

    // --- sensors and feedback
    virtual double tilt_y() const = 0;
    virtual void vibrate(int ms) = 0;
    virtual void play_sound(const std::string& name) = 0;  // "click", "beep"

    // --- storage: paths are relative to the app's storage area unless absolute
    virtual std::string data_dir() const = 0;
    virtual std::optional<std::string> read_file(const std::string& path) const = 0;
    // Replaces the file as a whole: readers see the old content or the new, never a mix.
    virtual bool write_file(const std::string& path, const std::string& content) = 0;
    virtual bool file_exists(const std::string& path) const = 0;
    // The kept file's text, at most max_bytes of it (a larger file is refused). By default a
    // plain read_file()/write_file(); the disk backends refuse what is not theirs to replace.
    virtual KeptText read_kept_file(const std::string& path, std::size_t max_bytes);
    virtual bool write_kept_file(const std::string& path, const std::string& content);
    virtual bool delete_file(const std::string& path) = 0;
    // A picture from a file; 0 when it cannot be loaded. Sizes through picture_size().
    virtual int load_picture(const std::string& path) = 0;
    virtual bool picture_size(int picture, int& w, int& h) const = 0;
    virtual void free_picture(int picture) = 0;
    // A copy of the first frame of one of the app's own pictures; 0 for none (nullptr) or
    // when it cannot be made.
    virtual int picture_from_sprite(const Sprite* sprite) = 0;
    // Off-screen drawing surfaces, for turned copies of pictures: made cleared, drawn into,
    // copied whole into a new picture (origin at its top-left corner), freed. Ids are never 0.
    virtual int surface_create(int w, int h) = 0;
    // Draws a picture unscaled with its top-left corner at (x, y), turned `angle` degrees
    // counter-clockwise about that corner.
    virtual void surface_draw_picture(int surface, int picture, double x, double y, double angle) = 0;
    virtual int surface_to_picture(int surface) = 0;
    virtual void surface_free(int surface) = 0;

    // --- network
    virtual Handle http_get(const std::string& url) = 0;
    virtual Handle download_picture(const std::string& url) = 0;

    // --- dialogs
    virtual Handle show_message(const std::string& text) = 0;
    virtual Handle show_question(const std::string& text) = 0;
    virtual Handle get_string(const std::string& prompt, const std::string& initial) = 0;
    // The default is text, so the dialog offers a number exactly as the app shows it ("2.50").
    virtual Handle get_number(const std::string& prompt, const std::string& initial) = 0;

    // --- outside pages, clipboard
    virtual void open_url(const std::string& url, bool new_window) = 0;
    virtual void set_clipboard(const std::string& text) = 0;
    virtual std::string clipboard() const = 0;

    // --- embedded web view
    virtual void webview_init() = 0;
    virtual void webview_create(const std::string& url, double x, double y, double w, double h) = 0;
    virtual void webview_show(bool visible) = 0;
    virtual void webview_move(double x, double y) = 0;
    virtual void webview_resize(double w, double h) = 0;
    virtual void webview_set_zoom(double zoom) = 0;
    virtual void webview_set_transparent(bool on) = 0;
    virtual void webview_set_cookies(bool on) = 0;
    virtual void webview_set_scrolling(bool on) = 0;
    virtual void webview_navigate(const std::string& url) = 0;
    virtual void webview_reload() = 0;
    virtual std::string webview_title() const = 0;
    virtual void webview_destroy() = 0;
    virtual const WebViewState& webview() const = 0;

    // --- camera
    virtual bool camera_permission() const = 0;
    virtual void request_camera_permission() = 0;
    // Takes a photo into folder/file. The app looks for the file when the user says the photo is
    // taken, so the camera gives no answer of its own.
    virtual void start_camera(const std::string& folder, const std::string& file) = 0;

    // --- the system's own ads
    // Windows Phone's own ad banner, `bottom_gap` pixels above the display's bottom edge.
    virtual void system_ad_banner(bool on, double bottom_gap) = 0;

    // --- the app's life
    virtual void exit_app() = 0;  // the platform's own exit call
    // A mistake in the app that it survives (a screen or picture that does not exist, a timer
    // number out of range): a test run fails on it, a user's run notes it and goes on.
    virtual void report_fault(const std::string& what) = 0;

    // --- the frame loop's inputs
    virtual void take_input(std::vector<InputEvent>& out) = 0;
    virtual void take_answers(std::vector<Answer>& out) = 0;
    virtual const TextMetrics& text_metrics() const = 0;

    // --- screen readers and the keyboard (a backend without them keeps the defaults)
    // The keyboard's moves since the last call: Tab, Enter, the arrows, a focus given outside.
    virtual void take_focus_input(std::vector<FocusInput>&) {}
    // A new description of the screen; called only when it differs from the one before.
    virtual void show_semantics(const Semantics&) {}
    // The user asked for less motion: what only decorates stands still.
    virtual bool reduced_motion() const { return false; }
};

}  // namespace quillo::platform
