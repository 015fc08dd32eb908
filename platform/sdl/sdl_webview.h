// The desktop's stand-in for the embedded web view: it keeps the state the app gives it, fetches
// each page it is pointed at (off the frame thread) and reports that page's title, so the app's
// title-marker rules work against a real server; it draws the frame with the title in it.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/common/backend_core.h"
#include "platform/common/recorded_web_view.h"
#include "platform/sdl/html_title.h"
#include "platform/sdl/http_worker.h"

namespace quillo::platform::sdl {

class WebViewStandIn final : public common::RecordedWebView {
public:
    // `notes`, when given, says once that pages are not embedded.
    explicit WebViewStandIn(HttpWorker::Limits limits = {}, const common::BackendCore* notes = nullptr);

    void create(const std::string& url, double x, double y, double w, double h) override;
    void navigate(const std::string& url) override;
    void reload() override;
    void destroy() override;
    // The title of the page last loaded; empty while it loads, when it failed, or with no view.
    const std::string& title() const override;
    // A page is on its way.
    bool loading() const {
        take_replies();
        return pending_ != platform::kNoHandle;
    }

    // The frame and its title over the app, for a display of display_w x display_h device
    // pixels whose drawing area starts area_top below its top, shown through the app's view.
    void draw(platform::Canvas& canvas, int display_w, int display_h, int area_top, double view_x, double view_y,
              double view_w, double view_h) const;

private:
    void load(const std::string& url);
    void take_replies() const;
    // `text` laid out for a frame of w x h: its lines joined by "#" breaks.
    const std::string& frame_text(const platform::TextMetrics& metrics, std::string_view text, double w,
                                  double h) const;

    const common::BackendCore* notes_;
    mutable HttpWorker http_;
    mutable std::string title_;
    mutable platform::Handle pending_ = platform::kNoHandle;
    platform::Handle last_request_ = 0;
    struct LaidOut {
        std::string text;  // the part laid out
        double w = 0, h = 0;
        std::string lines;
    };
    mutable LaidOut laid_out_;
};

}  // namespace quillo::platform::sdl
