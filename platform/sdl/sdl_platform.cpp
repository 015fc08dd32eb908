#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/native/disk_files.h"
#include "platform/sdl/render/ttf_text_metrics.h"
#include "platform/view.h"

namespace quillo::platform::sdl {

using platform::Answer;
using platform::DialogKind;
using platform::Handle;

SdlPlatform::SdlPlatform(SdlSetup setup, SDL_Window* window)
    : BackendCore("on this desktop"),
      setup_(std::move(setup)),
      window_(window),
      start_ticks_(SDL_GetTicks64()),
      dialogs_(shared_text_metrics(), kViewWidth, kViewHeight),
      tilt_(setup_.use_sensor),
      push_(setup_.push_payloads),
      storage_(setup_.data_dir, true,
                [](const std::string& path) {
                    std::fprintf(stderr,
                                 "quillo: %s is not a plain file this app may read and replace (or is too large); "
                                 "it is left as it is and this run keeps its settings in memory\n",
                                 path.c_str());
                }),
      http_(setup_.http) {
    serve_by(*this);
    services_.storage = &storage_;
    services_.web_view = &webview_;
}

std::string SdlPlatform::device_name() const {
    const char* p = SDL_GetPlatform();
    return p && *p && std::string(p) != "Unknown" ? p : "Desktop";
}

// Without a window, or before SDL fills in the values, the view's size stands. With one the answer
// is in device pixels, which on a high-DPI screen exceed the window's own units.
int SdlPlatform::display_width() const {
    int w = kViewWidth, h = kViewHeight;
    if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
    return w;
}

int SdlPlatform::display_height() const {
    int w = kViewWidth, h = kViewHeight;
    if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
    return h;
}

double SdlPlatform::now_ms() const { return frame_time(static_cast<double>(SDL_GetTicks64() - start_ticks_)); }

std::uint64_t SdlPlatform::clock_seed() const {
    // The shift lifts the seconds above the low 20 bits, which come from the counter alone. The
    // wall clock still changes the seed when a reboot restarts the counter.
    return SDL_GetPerformanceCounter() ^ (static_cast<std::uint64_t>(std::time(nullptr)) << 20);
}


Handle SdlPlatform::http_get(const std::string& url) {
    const Handle id = next_handle();
    http_.get(id, url, false);
    ++in_flight_;
    return id;
}

platform::PhotoLoad SdlPlatform::load_photo(const std::string& path) {
    const Handle id = next_handle();
    photo_decoder_.decode_file(id, resolve(path));  // read and decoded off the frame thread
    ++in_flight_;
    return {id, {}};
}

Handle SdlPlatform::download_picture(const std::string& url) {
    const Handle id = next_handle();
    http_.get(id, url, true);
    ++in_flight_;
    return id;
}

// The answer is collected from dialogs_ in take_async().
void SdlPlatform::present_dialog(Handle id, DialogKind kind, const std::string& text, std::string initial) {
    dialogs_.open(id, kind, text, std::move(initial));
}

void SdlPlatform::open_url(const std::string& url, bool /*new_window: the browser decides*/) {
    // The caller gets no result; a failure shows only as a note.
    if (SDL_OpenURL(url.c_str()) != 0) note_once("browser", "no browser could be opened");
}

void SdlPlatform::set_clipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string SdlPlatform::clipboard() const {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL hands over an allocated string that the caller must release with SDL_free, hence the
    // copy first.
    SDL_free(text);
    return out;
}


void SdlPlatform::start_camera(const std::string& folder, const std::string& file) {
    if (!camera_.take_photo(resolve(folder + "/" + file)))
        note_once("camera", "no photo was taken (--camera-image names the picture a photo copies)");
}

bool SdlPlatform::work_pending() const {
    return in_flight_ > 0 || (setup_.push_service && push_.payloads_left()) || dialogs_.wants_text();
}

void SdlPlatform::gather_answers(std::vector<Answer>& out) {
    if (setup_.push_service && !push_.done()) {
        note_once("push", "a stand-in service registers at start and delivers the --push payloads");
        push_.take_due(now_ms(), out);
    }
    dialogs_.take_answers(out);
    std::vector<HttpWorker::Reply> replies;
    http_.take_replies(replies);
    for (auto& reply : replies) {
        if (reply.image && reply.ok) {
            decoder_.decode(reply.id, std::move(reply.body));  // its result comes in a later frame
            continue;
        }
        --in_flight_;
        if (reply.image)
            out.push_back(Answer{reply.id, platform::PictureReply{}});  // the download failed
        else
            out.push_back(Answer{reply.id, platform::HttpReply{reply.ok, std::move(reply.body)}});
    }
    std::vector<PictureDecoder::Decoded> decoded;
    decoder_.take(decoded);
    photo_decoder_.take(decoded);
    for (const auto& d : decoded) {
        --in_flight_;
        platform::PictureReply r;
        r.picture = pictures_.add(d.surface);
        r.ok = r.picture != 0;
        r.too_large = d.too_large;
        if (r.ok) pictures_.size(r.picture, r.width, r.height);
        out.push_back(Answer{d.id, r});
    }
}

const platform::TextMetrics& SdlPlatform::text_metrics() const { return shared_text_metrics(); }

void SdlPlatform::draw_overlays(platform::Canvas& canvas, double view_x, double view_y, double view_w, double view_h,
                                std::int64_t frame) const {
    webview_.draw(canvas, display_width(), display_height(), drawing_area_top(), view_x, view_y, view_w, view_h);
    tilt_.draw(canvas, view_x, view_y, view_w, view_h, semantics_);
    dialogs_.draw(canvas, view_x, view_y, frame);
}

bool SdlPlatform::focus_takes_arrows() const {
    const int f = semantics_.focused;
    if (f < 0 || f >= static_cast<int>(semantics_.nodes.size())) return false;
    return semantics_.nodes[static_cast<std::size_t>(f)].takes_arrows();
}

}  // namespace quillo::platform::sdl
