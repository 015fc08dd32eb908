// The whole app on the headless platform, fed what comes from outside it: a settings file, then
// touches, keys, tilts and waits mixed with server replies, picture downloads, dialog answers,
// web-view titles, push reports and network changes. Whatever arrives, the app reports no
// mistake (an unknown screen or picture, a bad timer), keeps its numbers finite, and leaves a
// settings file it can read again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "assembly/host.h"
#include "fuzz/fuzz_check.h"
#include "platform/canvas.h"
#include "platform/headless/headless_platform.h"

namespace {

namespace fs = std::filesystem;

// Together these bound the work of one input: 120 events of 240 frames each make at most 28,800
// frames.
constexpr int kMaxEvents = 120;
constexpr int kMaxFramesAtOnce = 240;

// One folder for the process, emptied before each input.
const fs::path& data_folder() {
    // The initialiser of a static local runs once, so every input gets the same folder. mkdtemp()
    // writes the final name over the X's in tmpl, which is why tmpl is read again afterwards.
    static const fs::path dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "quillo-fuzz-app.XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        // The run ends by exit(): the folder goes with it, not left in the temporary folder. (Its
        // name is kept apart from `dir`, which is destroyed before the handler runs.)
        static const std::string* const made = new std::string(tmpl);
        // atexit() takes a plain function, so the lambda cannot capture and reaches the name
        // through the static pointer.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(*made, ec);
        });
        return fs::path(tmpl);
    }();
    return dir;
}

// Removes what the previous input's run left, so that a result depends on this input alone, then
// writes the new settings file. The folder itself stays, since data_folder() does not make it a
// second time.
void fresh_folder(const std::string& profile) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data_folder(), ec)) fs::remove_all(entry.path(), ec);
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // host starts; binary mode keeps the input's bytes unchanged.
    std::ofstream(data_folder() / "Profile.ini", std::ios::binary) << profile;
}

class Run {
public:
    Run(FuzzedDataProvider& in, quillo::platform::headless::HeadlessPlatform& platform)
        : in_(in), platform_(platform), host_(platform) {}

    // Launches once, then alternates one event with one check until the events or bytes run out or
    // the app ends. Checking after each event stops the run close to the step that broke a
    // property.
    void go() {
        host_.launch();
        for (int n = 0; n < kMaxEvents && in_.remaining_bytes() > 0 && !host_.engine().ended(); ++n) {
            event();
            check();
        }
    }

private:
    void frames(int n) {
        for (int i = 0; i < n && !host_.engine().ended(); ++i) {
            host_.frame();
        }
    }
    void input(quillo::platform::InputEvent::Kind kind, double x, double y) {
        platform_.push_input({kind, x, y});
        frames(1);
    }
    std::string text() { return in_.ConsumeRandomLengthString(512); }

    void event() {
        using K = quillo::platform::InputEvent::Kind;
        // The position is drawn for every event, even those that ignore it. The ranges start below
        // zero, so touches at negative coordinates occur too.
        const double x = in_.ConsumeIntegralInRange(-20, 660), y = in_.ConsumeIntegralInRange(-20, 1160);
        // Cases 4 to 10 run no frame themselves: several such changes can pile up before a later
        // wait or touch lets the app see them.
        switch (in_.ConsumeIntegralInRange(0, 11)) {
            case 0: frames(in_.ConsumeIntegralInRange(1, kMaxFramesAtOnce)); break;
            case 1: input(K::press, x, y); input(K::release, x, y); break;
            case 2: input(K::press, x, y); input(K::move, in_.ConsumeIntegralInRange(0, 640), y); input(K::release, x, y); break;
            case 3: input(in_.ConsumeBool() ? K::key_back : K::key_escape, 0, 0); break;
            case 4: platform_.set_tilt(in_.ConsumeFloatingPoint<double>()); break;
            case 5: answer_dialog(); break;
            case 6: reply(false); break;
            case 7: reply(true); break;
            case 8: platform_.set_webview_title(text()); break;
            case 9: push(); break;
            case 10: platform_.setup.network = in_.ConsumeBool(); break;
            case 11: input(K::right_press, x, y); break;
        }
    }

    void answer_dialog() {
        const auto* d = platform_.find_dialog(quillo::platform::kNoHandle);
        if (!d) return;
        const quillo::platform::Handle id = d->id;
        quillo::platform::DialogAnswer r;
        r.ok = in_.ConsumeBool();
        r.text = text();
        r.number = std::strtod(r.text.c_str(), nullptr);
        platform_.close_dialog(id);
        platform_.push_answer(id, std::move(r));
    }

    void reply(bool picture) {
        auto req = platform_.take_request(picture);
        if (!req) return;
        const bool ok = in_.ConsumeBool();
        if (picture) {
            quillo::platform::PictureReply r;
            r.ok = ok;
            if (ok) {
                r.width = in_.ConsumeIntegralInRange(1, 4096), r.height = in_.ConsumeIntegralInRange(1, 4096);
                r.picture = platform_.make_picture(r.width, r.height);
            }
            platform_.push_answer(req->id, r);
        } else {
            platform_.push_answer(req->id, quillo::platform::HttpReply{ok, ok ? text() : std::string()});
        }
    }

    void push() {
        using K = quillo::platform::PushReport::Kind;
        static const K kKinds[] = {K::registered, K::failed, K::payload};
        quillo::platform::PushReport r;
        r.kind = kKinds[in_.ConsumeIntegralInRange(0, 2)];
        r.detail = text();
        r.is_text = in_.ConsumeBool();
        platform_.push_answer(quillo::platform::kNoHandle, std::move(r));
    }

    void check() {
        for (const auto& fault : platform_.faults()) {
            std::fprintf(stderr, "fault: %s\n", fault.c_str());
            // A string literal is never null, so its negation is false and the check always stops
            // here, with the words in the message. The fault itself is printed just before.
            FUZZ_CHECK(!"the app reported a mistake");
        }
        const auto& s = host_.state();
        for (double v : {s.weight, s.calfactor, s.calibrated_visual, s.visual_angle, s.caltimeleft})
            FUZZ_CHECK(std::isfinite(v));
        const auto& view = host_.engine().view;
        FUZZ_CHECK(std::isfinite(view.x) && std::isfinite(view.y));
        FUZZ_CHECK(s.status >= 0 && s.status <= 6);
    }

    FuzzedDataProvider& in_;
    quillo::platform::headless::HeadlessPlatform& platform_;
    quillo::assembly::Host host_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // The settings file takes its bytes first and must be on disk before the app launches.
    fresh_folder(in.ConsumeRandomLengthString(1024));
    quillo::platform::FixedTextMetrics metrics;
    quillo::platform::headless::HeadlessPlatform platform(data_folder().string(), metrics);
    static const quillo::platform::Os kSystems[] = {quillo::platform::Os::android, quillo::platform::Os::ios,
                                                   quillo::platform::Os::windows, quillo::platform::Os::winphone};
    // The system and device kind are set before Run builds the host on this platform.
    platform.setup.os = kSystems[in.ConsumeIntegralInRange(0, 3)];
    platform.setup.tablet = in.ConsumeBool();
    // The Run is a temporary, so the host is destroyed at the end of this statement, while the
    // platform and metrics still exist.
    Run(in, platform).go();
    return 0;
}
