// A house-ad page as the web view reports it, on any page and any display: the title read from
// the page, its markers, and the ad frame that a confirmed page is fitted to.
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/ad_title.h"
#include "ads/webview_frame.h"
#include "fuzz/fuzz_check.h"
#include "platform/sdl/html_title.h"

namespace {

void check_frame(const quillo::ads::WebViewFrame& f) {
    for (double v : {f.width, f.height, f.factor, f.vertical_factor, f.left, f.top}) FUZZ_CHECK(std::isfinite(v));
    FUZZ_CHECK(f.width >= 0 && f.height >= 0 && f.factor >= 0);
    FUZZ_CHECK(f.vertical_factor >= 0.5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    quillo::ads::Display display;
    display.width = in.ConsumeIntegralInRange(-100, 20000);
    display.height = in.ConsumeIntegralInRange(-100, 20000);
    display.area_top = in.ConsumeIntegralInRange(-100, 5000);
    const std::string page = in.ConsumeRemainingBytesAsString();

    const std::string title = quillo::platform::sdl::html_title(page);
    FUZZ_CHECK(title.empty() || (title.front() != ' ' && title.back() != ' '));
    FUZZ_CHECK(title.find("  ") == std::string::npos);
    for (char c : title) FUZZ_CHECK(c == ' ' || !std::isspace(static_cast<unsigned char>(c)));

    const quillo::ads::AdTitle marks = quillo::ads::read_ad_title(title);
    FUZZ_CHECK(!marks.tall || marks.confirmed);

    // The frame worked out afresh, then refitted when the confirmed page changes the design.
    const auto first = quillo::ads::webview_frame(display, false, quillo::ads::horizontal_factor(display));
    check_frame(first);
    if (marks.confirmed) check_frame(quillo::ads::webview_frame(display, marks.tall, first.factor));
    return 0;
}
