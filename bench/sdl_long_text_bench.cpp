// What a very long text costs the window each frame: a server reply of 900 KB in a message box,
// and a web page whose title runs to 1 MiB in the web view's frame. Each is measured as the
// window shows it now (the box's text laid out once and only the lines in view drawn; the
// title cut to kMaxPageTitleBytes) and, for comparison, as one wrapped text handed to the
// renderer every frame, which is how they were drawn before. Counters: text ops per frame and
// the bytes of text the frame keeps.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "platform/canvas.h"
#include "platform/common/dialog_overlay.h"
#include "platform/sdl/render/frame_renderer.h"
#include "platform/sdl/render/ttf_text_metrics.h"
#include "platform/sdl/sdl_webview.h"

namespace {

using namespace quillo;
namespace sdl = platform::sdl;

// A reply of about `bytes` bytes: words and line breaks, as an error page's text would be.
std::string long_reply(std::size_t bytes) {
    std::string text;
    for (int i = 0; text.size() < bytes; ++i) text += i % 12 == 11 ? "server said no#" : "error detail ";
    return text;
}

// Renders `ops` onto SDL's software renderer at the view's size, once per iteration.
template <class MakeOps>
void render_each_frame(benchmark::State& state, MakeOps make_ops) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, platform::kViewWidth, platform::kViewHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::FrameRenderer frame(renderer);
        const SDL_Rect target{0, 0, platform::kViewWidth, platform::kViewHeight};
        std::size_t text_ops = 0, text_bytes = 0;
        for (auto _ : state) {
            const std::vector<platform::DrawOp> ops = make_ops();
            sdl::FrameScene scene{&ops, 0, 0, platform::kViewWidth, platform::kViewHeight, nullptr, platform::colors::black};
            frame.render(scene, target);
            text_ops = text_bytes = 0;
            for (const auto& op : ops)
                if (op.kind == platform::DrawOp::Kind::text) ++text_ops, text_bytes += op.text.size();
        }
        state.counters["text_ops"] = static_cast<double>(text_ops);
        state.counters["text_bytes"] = static_cast<double>(text_bytes);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_MessageBoxLongReply(benchmark::State& state) {
    const auto& metrics = sdl::shared_text_metrics();
    platform::common::DialogOverlay overlay(metrics);
    overlay.open(1, platform::DialogKind::message, long_reply(static_cast<std::size_t>(state.range(0)) * 1024));
    platform::Canvas canvas(metrics);
    render_each_frame(state, [&] {
        canvas.clear();
        overlay.draw(canvas, 0, 0, 0);
        return canvas.ops();
    });
}
BENCHMARK(BM_MessageBoxLongReply)->Arg(1)->Arg(900)->Unit(benchmark::kMillisecond);

// The earlier drawing: the same box, the reply laid out again to size the box and handed to the
// renderer as one wrapped text every frame.
void BM_MessageBoxLongReplyWrappedEachFrame(benchmark::State& state) {
    const auto& metrics = sdl::shared_text_metrics();
    const std::string reply = long_reply(static_cast<std::size_t>(state.range(0)) * 1024);
    platform::common::DialogOverlay overlay(metrics);
    overlay.open(1, platform::DialogKind::message, " ");
    platform::Canvas canvas(metrics);
    render_each_frame(state, [&] {
        canvas.clear();
        overlay.draw(canvas, 0, 0, 0);
        benchmark::DoNotOptimize(platform::layout_lines(metrics, platform::Font::normal, reply, 496));
        platform::TextStyle body;
        body.halign = platform::HAlign::center;
        body.wrap_width = 496;
        canvas.text(320, 100, reply, body);
        return canvas.ops();
    });
}
BENCHMARK(BM_MessageBoxLongReplyWrappedEachFrame)->Arg(1)->Arg(900)->Unit(benchmark::kMillisecond);

// The web view's frame with its page's title, kept whole (range 0) or as the stand-in keeps it.
void BM_WebViewFrameHugeTitle(benchmark::State& state) {
    const std::string page = "<title>House ad [VMN132] " + long_reply(1 << 20) + "</title>";
    const std::string title = state.range(0) ? sdl::html_title(page) : page.substr(7, page.size() - 15);
    platform::Canvas canvas(sdl::shared_text_metrics());
    render_each_frame(state, [&] {
        canvas.clear();
        platform::TextStyle style;
        style.halign = platform::HAlign::center;
        style.valign = platform::VAlign::middle;
        style.wrap_width = 580;
        canvas.text(320, 560, title, style);
        return canvas.ops();
    });
}
BENCHMARK(BM_WebViewFrameHugeTitle)->ArgName("capped")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
