// What a very long text costs the window each frame: a server reply of 900 KB in a message box,
// measured as the window shows it (the box's text laid out once and only the lines in view drawn)
// and, for comparison, as one wrapped text handed to the renderer every frame, which is how it was
// drawn before; and a web page whose title is one token of up to 900 KiB in the web view's frame.
// Counters: text ops per frame and the bytes of text the frame keeps.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <malloc.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "bench/peak_memory.h"
#include "tests/support/one_page_server.h"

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

// The same rendering `frames` times, outside a benchmark's loop.
template <class MakeOps>
void render_each_frame_n(int frames, MakeOps make_ops) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, platform::kViewWidth, platform::kViewHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::FrameRenderer frame(renderer);
        const SDL_Rect target{0, 0, platform::kViewWidth, platform::kViewHeight};
        for (int i = 0; i < frames; ++i) {
            const std::vector<platform::DrawOp> ops = make_ops();
            frame.render(sdl::FrameScene{&ops, 0, 0, platform::kViewWidth, platform::kViewHeight, nullptr, platform::colors::black}, target);
        }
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

// An ad page whose title is one token of `bytes`, served from a process of its own, so the
// figures below count the copies of the page this process makes and not the server's.
class TitlePageServer {
public:
    explicit TitlePageServer(std::size_t bytes) {
        int ports[2];
        if (pipe(ports) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            close(ports[0]);
            std::string page = "<html><title>House ad [VMN132] ";
            page.append(bytes, 'x').append("</title></html>");
            testing_support::OnePageServer server(std::move(page));
            const std::string url = server.url();
            if (write(ports[1], url.data(), url.size()) < 0) _exit(1);
            close(ports[1]);
            for (;;) pause();  // serves until the figure ends it
        }
        close(ports[1]);
        char buf[64];
        const ssize_t n = child_ > 0 ? read(ports[0], buf, sizeof buf) : -1;
        if (n > 0) url_.assign(buf, static_cast<std::size_t>(n));
        close(ports[0]);
    }
    ~TitlePageServer() {
        if (child_ <= 0) return;
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    TitlePageServer(const TitlePageServer&) = delete;
    TitlePageServer& operator=(const TitlePageServer&) = delete;
    const std::string& url() const { return url_; }

private:
    pid_t child_ = -1;
    std::string url_;
};

// The web view's frame as the window draws it each frame, for a page whose title is one token of
// 1, 100 or 900 KiB fetched for real from 127.0.0.1. Counters: the process's peak resident memory
// while the window draws 30 frames of the page, and how much above what it held before they began
// that is; how much the page's arrival added (the page is held once, in the buffer it arrived in,
// which becomes its title); the bytes of text the frame hands the renderer.
void BM_WebViewFrameLongTitle(benchmark::State& state) {
    const TitlePageServer server(static_cast<std::size_t>(state.range(0)) * 1024);
    sdl::WebViewStandIn view;
    platform::Canvas canvas(sdl::shared_text_metrics());
    const bench::PeakMemory loading = bench::peak_memory_of([&] {
        view.create(server.url(), 33.75, 337.73, 1012.5, 843.75);  // the ad frame on a 1080 x 1920 phone
        while (view.loading()) std::this_thread::yield();
    });
    if (view.title().empty()) state.SkipWithError("the page's title never came");
    auto frame = [&]() -> const std::vector<platform::DrawOp>& {
        canvas.clear();
        view.draw(canvas, 1080, 1920, 0, 0, 0, platform::kViewWidth, platform::kViewHeight);
        return canvas.ops();
    };
    malloc_trim(0);
    const bench::PeakMemory drawing = bench::peak_memory_of([&] { render_each_frame_n(30, frame); });
    render_each_frame(state, frame);
    state.counters["peak_MiB"] = drawing.peak_mib;
    state.counters["frames_added_MiB"] = drawing.peak_mib - drawing.before_mib;
    state.counters["arrival_added_MiB"] = loading.peak_mib - loading.before_mib;
}
BENCHMARK(BM_WebViewFrameLongTitle)->ArgName("title_KiB")->Arg(1)->Arg(100)->Arg(900)->Unit(benchmark::kMillisecond);

}  // namespace
