// The page's side of the browser backend: functions written in JavaScript
// (platform/web/js/library_quillo.js, over the runtime's scripts beside it) that the C++ backend
// calls. Strings go in as pointer + byte length (UTF-8); strings that come back are malloc'd
// and freed by the caller. Pictures and surfaces live in the page; their ids are never 0.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <string>

extern "C" {
// --- drawing one frame: a view (room pixels) mapped onto the letterboxed screen, a stack of
// canvases (bands of rows) that the compositor takes one by one
// Fits the view of view_w x view_h into the screen; 1 when the screen must be painted whole (its
// size or the view's place changed, or a picture decoded since the last frame painted). `fit`
// gets five doubles: the view's box on the screen (x, y, width, height, canvas pixels) and the
// canvas pixels per room pixel.
int qw_fit_frame(double view_w, double view_h, double* fit);
// The screen's bands: band i holds the rows [edges[i], edges[i + 1]). Returns how many edges there
// are (one more than the bands), of which at most `max` are written.
int qw_screen_bands(int* edges, int max);
// Begins a frame: its view, colour and backdrop; whole or in parts (as its bands say), all of
// which lie in `painted` (x, y, width, height in screen pixels). Returns 1 when the frame is
// painted in the patch, one canvas for all the bands' parts.
int qw_begin_frame(double view_x, double view_y, double view_w, double view_h, int r, int g, int b,
                   int backdrop_sprite, int whole, const int* painted);
// Paints the ground of band `band`: all of it (whole) or only the n parts at `parts` (x, y,
// width, height in screen pixels, four ints each), where the ops that follow are then clipped.
void qw_begin_band(int band, int whole, const int* parts, int n);
void qw_end_band();
// The lines of text the frame shows differ from those told before: the lines that follow replace them.
void qw_frame_texts_anew();
// A line of text the frame shows.
void qw_frame_text(const char* text, std::size_t len);
void qw_end_frame();
// An art-table picture by name; the page rasterises its SVG. The id is stable for the run.
int qw_sprite_id(const char* name, std::size_t len, int w, int h, int frames);
// 1 while pictures named so far wait for their art, which the page loads after the first frame.
int qw_art_waiting();
// 1 while this picture waits for its art.
int qw_sprite_waiting(int sprite);
void qw_draw_sprite(int sprite, int frame, double x, double y, double org_x, double org_y, double xscale,
                    double yscale, double angle, int r, int g, int b, double alpha);
void qw_draw_picture(int picture, double x, double y, double xscale, double yscale, double angle, int r, int g,
                     int b, double alpha);
void qw_draw_rect(double l, double t, double r, double b, int cr, int cg, int cb, double alpha, int outline);
void qw_draw_line(double x1, double y1, double x2, double y2, int r, int g, int b, double alpha, double width);
void qw_draw_circle(double x, double y, double radius, int r, int g, int b, double alpha, int outline);
// One laid-out line: its top-left corner at (left, top) relative to (x, y), then scaled and turned
// counter-clockwise about (x, y).
void qw_draw_text_line(const char* text, std::size_t len, int bold, int size, double x, double y, double left,
                       double top, double xscale, double yscale, double angle, int r, int g, int b, double alpha);

// --- text measured with the page's DejaVu faces
double qw_text_width(int bold, int size, const char* text, std::size_t len);
double qw_line_height(int bold, int size);

// --- device
double qw_now_ms();
// Input arrived: the page's loop asks for an animation frame now, if a still screen's sleep
// would otherwise keep it waiting.
void qw_wake_loop();
double qw_wall_ms();
double qw_tilt_y();
// 0 something tilts the scale (a motion sensor that reports, the arrow keys; or it is not known yet),
// 1 nothing does, 2 the sensor's access refused and nothing else tilts it.
int qw_sensor_state();
// The display's size in device pixels: the view's area on the page (the view fitted into the
// page's own size), which the app lays its web view out on.
int qw_display_width();
int qw_display_height();
int qw_online();
char* qw_device_name();
char* qw_os_name();  // "android" or "ios" from the browser, or the page's ?os= choice
void qw_vibrate(int ms);
void qw_play_sound(const char* name, std::size_t len);
void qw_note(const char* text, std::size_t len);  // a line in the console

// --- storage: the page's persistent key-value store, one key a file
// The file's text as UTF-8 (malloc'd) with its length in *size: it may hold NUL bytes. *found is
// 0 when there is no such file, 2 when its text is larger than max_bytes (nothing is read), else 1.
char* qw_file_read(const char* path, std::size_t len, double max_bytes, int* found, int* size);
// 1 stored; else the old file stays: 0 failed, -1 the storage is at its quota, -2 the page may
// not use its storage.
int qw_file_write(const char* path, std::size_t path_len, const char* data, std::size_t len);
int qw_file_exists(const char* path, std::size_t len);
int qw_file_delete(const char* path, std::size_t len);

// --- pictures and off-screen surfaces
// Loads the photo the page keeps under `path` off the page's thread; the answer comes back
// through quillo_web_photo_done under `id`.
void qw_photo_load(double id, const char* path, std::size_t len);
int qw_picture_size(int picture, int* w, int* h);
void qw_picture_free(int picture);
int qw_sprite_picture(int sprite);
int qw_surface_create(int w, int h);
void qw_surface_draw(int surface, int picture, double x, double y, double angle);
int qw_surface_to_picture(int surface);
void qw_surface_free(int surface);

// --- network: answers come back through quillo_web_http_done / quillo_web_image_done
void qw_http_get(double id, const char* url, std::size_t len, int image, double max_bytes, double timeout_ms);

// --- outside pages, clipboard, the phone's keyboard
void qw_open_url(const char* url, std::size_t len, int new_window);
void qw_clipboard_set(const char* text, std::size_t len);
char* qw_clipboard_get();
// The hidden field for the phone's keyboard: on while an entry is open, holding its text.
void qw_text_input(int on, int numeric, const char* text, std::size_t len);
void qw_entry_set(const char* text, std::size_t len);

// --- the embedded web view: one <iframe> over the canvas, placed in display pixels; its page's
// title is fetched beside it (within the HTTP limits) since a frame from elsewhere hides it
void qw_webview_create(const char* url, std::size_t len, double max_bytes, double timeout_ms);
void qw_webview_place(int visible, double x, double y, double w, double h, double display_w, double display_h);
void qw_webview_navigate(const char* url, std::size_t len, int reload);
void qw_webview_scrolling(int on);
char* qw_webview_title();
void qw_webview_destroy();

// --- the camera: the phone's own camera through a file input with `capture`; the photo is kept
// by the page under `path` (load it with qw_photo_load), and the answer comes back through
// quillo_web_camera_done
void qw_camera_start(double id, const char* path, std::size_t len);

// --- screen readers: the screen's description as JSON (platform/web/semantics_text.h), mirrored
// by the page as invisible elements over the canvas; whether the user asked for less motion
void qw_semantics(const char* json, std::size_t len);
int qw_reduced_motion();

// --- the frame loop: calls quillo_web_tick(ms) on every animation frame
void qw_start_loop();
void qw_stop_loop(const char* message, std::size_t len);
}

namespace quillo::platform::web {

// A string the page handed over (malloc'd), taken into a std::string.
inline std::string take_page_string(char* p) {
    std::string s = p ? p : "";
    std::free(p);
    return s;
}

}  // namespace quillo::platform::web
