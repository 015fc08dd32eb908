#include "platform/null/null_platform.h"

#include "platform/view.h"

namespace quillo::platform::null {

double NullTextMetrics::line_width(Font font, std::string_view line) const {
    // size() counts bytes, not characters: at font size 20, "abc" is 30 wide, and a single
    // two-byte UTF-8 letter is 20.
    return 0.5 * font_size(font) * static_cast<double>(line.size());
}

double NullTextMetrics::line_height(Font font) const { return 1.2 * font_size(font); }

NullPlatform::NullPlatform(Os os, std::string data_dir)
    : BackendCore("on this port"), os_(os), storage_(std::move(data_dir)) {
    serve_by(*this);
    services_.storage = &storage_;
}

int NullPlatform::display_width() const { return kViewWidth; }
int NullPlatform::display_height() const { return kViewHeight; }

void NullPlatform::present_dialog(Handle id, DialogKind /*kind*/, const std::string& /*text*/, std::string /*initial*/) {
    note_once("dialogs", "none is shown; each one is answered as closed");
    queue_answer(id, DialogAnswer{});
}

}  // namespace quillo::platform::null
