// A small stage for the digital scale's objects: the real runtime on the headless platform,
// with the app's screens registered plus "buttons", a bare screen holding only the start and
// calibrate buttons and a hidden stand-in for the promotion picture "placeholder". Text is measured at 40 pixels a character in the readout types and 10 in
// the others, so a width rule can be hit exactly.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/promotion_strip.h"
#include "assembly/host.h"
#include "platform/headless/headless_platform.h"
#include "scales/digital/digital.h"
#include "shell/app.h"
#include "support/temp_folder.h"

namespace quillo::digital::testing {

class WideReadoutMetrics final : public platform::TextMetrics {
public:
    double line_width(platform::Font font, std::string_view line) const override {
        const bool readout = font == platform::Font::readout || font == platform::Font::readout_small;
        return (readout ? 40.0 : 10.0) * static_cast<double>(line.size());
    }
    double line_height(platform::Font) const override { return 20; }
};

class DigitalScreen : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    WideReadoutMetrics metrics;
    platform::headless::HeadlessPlatform platform{folder.path().string(), metrics};
    assembly::Host host{platform};
    engine::Engine& engine = host.engine();
    shell::AppState& state = host.state();
    shell::Config& config = host.config();
    platform::Random& random = host.random();
    shell::App& app = host.app();

    DigitalScreen() {
        host.register_rooms();
        engine.register_room("buttons", [this](engine::Engine& e) {
            create_room0_buttons(app);
            e.create<ads::PlainPictureStrip>(0, 957, app);
        });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            host.frame();
        }
    }
    void seconds(double s) { frames(engine::seconds_to_frames(s)); }
    // A press on the instance's place, as a finger would give it (taking effect next frame).
    void press(const engine::Instance& inst) {
        platform.push_input({platform::InputEvent::Kind::press, inst.x - engine.view.x, inst.y - engine.view.y});
        platform.push_input({platform::InputEvent::Kind::release, inst.x - engine.view.x, inst.y - engine.view.y});
    }
    // The first text drawn in the last frame that reads exactly `text`, or nullptr.
    const platform::DrawOp* text_op(const std::string& text) const {
        for (const auto& op : engine.canvas().ops())
            if (op.kind == platform::DrawOp::Kind::text && op.text == text) return &op;
        return nullptr;
    }
    void answer_dialog(bool ok) {
        ASSERT_FALSE(platform.open_dialogs().empty()) << "expected an open dialog, found none";
        const platform::Handle id = platform.open_dialogs().front().id;
        platform.close_dialog(id);
        platform.push_answer(id, platform::DialogAnswer{ok});
    }
};

}  // namespace quillo::digital::testing
