// The entry points the page calls: its events (pointer, keys, typed text), the answers of
// fetch, and the animation frames. Each reaches the one running platform or loop, if any.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/common/picture_limits.h"
#include "platform/web/web_frame_loop.h"
#include "platform/web/web_platform.h"

using quillo::platform::web::WebFrameLoop;
using quillo::platform::web::WebPlatform;

namespace {
// A person acted, or an answer came: taken in the next frame, not at the end of a still screen's sleep.
void woken() {
    if (WebFrameLoop* l = WebFrameLoop::active()) l->wake();
}
}  // namespace

extern "C" {

// kind: 0 press, 1 move, 2 release; view coordinates.
EMSCRIPTEN_KEEPALIVE void quillo_web_pointer(int kind, double x, double y) {
    WebPlatform* p = WebPlatform::active();
    if (!p) return;
    if (kind == 0) p->pointer_press(x, y);
    else if (kind == 1) p->pointer_move(x, y);
    else p->pointer_release(x, y);
    woken();
}

// key: 0 back, 1 escape, 2 enter, 3 backspace.
EMSCRIPTEN_KEEPALIVE void quillo_web_key(int key) {
    WebPlatform* p = WebPlatform::active();
    if (!p || key < 0 || key > 3) return;
    p->key(static_cast<WebPlatform::Key>(key));
    woken();
}

// A keyboard move from the page's elements: key as platform::FocusKey (0 next ... 7 focus_node),
// node the element's index for focus_node, shift 1 when Shift was held.
EMSCRIPTEN_KEEPALIVE void quillo_web_focus(int key, int node, int shift) {
    WebPlatform* p = WebPlatform::active();
    if (!p || key < 0 || key > static_cast<int>(quillo::platform::FocusKey::focus_node)) return;
    p->push_focus_input({static_cast<quillo::platform::FocusKey>(key), node, shift != 0});
    woken();
}

// The page's focus went to a part of the open system dialog: button's index, -1 its entry; ring
// when a keyboard put it there (the element shows its focus).
EMSCRIPTEN_KEEPALIVE void quillo_web_dialog_focus(int button, int ring) {
    if (WebPlatform* p = WebPlatform::active()) p->overlay().focus_button(button, ring != 0);
    woken();
}

EMSCRIPTEN_KEEPALIVE void quillo_web_type(const char* utf8) {
    if (WebPlatform* p = WebPlatform::active(); p && utf8) p->type(utf8);
    woken();
}

EMSCRIPTEN_KEEPALIVE void quillo_web_entry(const char* utf8) {
    if (WebPlatform* p = WebPlatform::active(); p && utf8) p->set_entry(utf8);
    woken();
}

EMSCRIPTEN_KEEPALIVE void quillo_web_http_done(double id, int ok, const char* body, int len) {
    if (WebPlatform* p = WebPlatform::active())
        p->http_done(static_cast<quillo::platform::Handle>(id), ok != 0,
                     body && len > 0 ? std::string(body, static_cast<std::size_t>(len)) : std::string());
    woken();
}

EMSCRIPTEN_KEEPALIVE void quillo_web_image_done(double id, int picture, int w, int h) {
    if (WebPlatform* p = WebPlatform::active()) p->image_done(static_cast<quillo::platform::Handle>(id), picture, w, h);
    woken();
}

EMSCRIPTEN_KEEPALIVE void quillo_web_photo_done(double id, int picture, int w, int h, int too_large) {
    if (WebPlatform* p = WebPlatform::active())
        p->photo_done(static_cast<quillo::platform::Handle>(id), picture, w, h, too_large != 0);
    woken();
}

// What the page may decode of a picture's bytes, by the window's own rule (a download's limits,
// or a photo's when `photo` is set), before the page's decoder sees any of it. out[0]: 0 refused,
// 1 to decode, 2 refused for its size; out[1], out[2]: its size (0 when it is no picture);
// out[3], out[4]: the size it is kept at; out[5]: for a GIF, the length of its first image, a
// malloc'd copy of which is returned; nothing is returned for a picture decoded from the bytes
// given, nor for one refused.
EMSCRIPTEN_KEEPALIVE char* quillo_web_picture_plan(const char* bytes, int len, int photo, int* out) {
    namespace common = quillo::platform::common;
    for (int i = 0; i < 6; ++i) out[i] = 0;
    if (!bytes || len <= 0) return nullptr;
    const common::PicturePlan plan = common::plan_picture(std::string_view(bytes, static_cast<std::size_t>(len)),
                                                          photo ? common::photo_limits() : common::download_limits());
    out[1] = static_cast<int>(plan.survey.header.width);
    out[2] = static_cast<int>(plan.survey.header.height);
    if (plan.verdict == common::PicturePlan::Verdict::too_large) out[0] = 2;
    if (plan.verdict != common::PicturePlan::Verdict::decode) return nullptr;
    out[0] = 1;
    out[3] = plan.kept.w;
    out[4] = plan.kept.h;
    // Only a GIF's first image is handed back; any other picture is decoded from the page's own
    // bytes, never copied out of the app's memory again.
    const std::string& part = plan.survey.gif_first_image;
    if (part.empty()) return nullptr;
    out[5] = static_cast<int>(part.size());
    char* copy = static_cast<char*>(std::malloc(part.size()));
    if (copy) std::memcpy(copy, part.data(), part.size());
    return copy;
}

EMSCRIPTEN_KEEPALIVE void quillo_web_camera_done(double id, int ok, int w, int h) {
    if (WebPlatform* p = WebPlatform::active()) p->camera_done(static_cast<quillo::platform::Handle>(id), ok != 0, w, h);
    woken();
}

EMSCRIPTEN_KEEPALIVE void quillo_web_fonts_loaded() {
    if (WebPlatform* p = WebPlatform::active()) p->fonts_loaded();
    woken();
}

// How long the page may wait before the next tick, in ms; 0 for the next animation frame.
EMSCRIPTEN_KEEPALIVE double quillo_web_tick(double now_ms) {
    WebFrameLoop* l = WebFrameLoop::active();
    return l ? l->tick(now_ms) : 0;
}

// The average cost of one app frame's update, and of one frame's drawing, in ms.
EMSCRIPTEN_KEEPALIVE double quillo_web_update_cost_ms() {
    WebFrameLoop* l = WebFrameLoop::active();
    return l ? l->update_cost_ms() : 0;
}

EMSCRIPTEN_KEEPALIVE double quillo_web_draw_cost_ms() {
    WebFrameLoop* l = WebFrameLoop::active();
    return l ? l->draw_cost_ms() : 0;
}

EMSCRIPTEN_KEEPALIVE void quillo_web_reset_costs() {
    if (WebFrameLoop* l = WebFrameLoop::active()) l->reset_costs();
}

// Paints the frame shown again, whole (to compare with what painting it in parts left).
EMSCRIPTEN_KEEPALIVE void quillo_web_paint_whole() {
    if (WebFrameLoop* l = WebFrameLoop::active()) l->paint_whole();
}

EMSCRIPTEN_KEEPALIVE double quillo_web_frames_run() {
    WebFrameLoop* l = WebFrameLoop::active();
    return l ? static_cast<double>(l->frames_run()) : 0;
}

}  // extern "C"
