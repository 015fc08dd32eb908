// A bare main screen for widget tests: the real runtime on the headless platform, a screen
// called room0 that holds only what a test puts on it, and a stand-in controller that records
// what the pick-lists dispatch to it. Touches are given in view coordinates, as a finger.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "shell/app.h"
#include "shell/roles.h"
#include "shell/settings_model.h"
#include "support/app_stage.h"

namespace quillo::widgets::testing {

// Records every selection-handler call with the index and the lists open at that moment.
class recording_btnloader final : public shell::MainController {
public:
    explicit recording_btnloader(shell::App& app) : MainController(app, "btnloader") {}
    struct Call {
        int selected_item;
        bool units_open, sensitivity_open;
        const shell::SettingRow* setting;
    };
    std::vector<Call> calls;
    void take_list_choice(const shell::SettingRow* setting, int row) override {
        EXPECT_EQ(st().selected_item, row) << "the state's field should hold the row handed over";
        calls.push_back({row, engine().find_named("menu_units") != nullptr,
                         engine().find_named("menu_sensitivity1") != nullptr, setting});
    }
};

class WidgetFixture : public ::testing::Test, protected testing_support::AppStage {
protected:
    recording_btnloader* loader = nullptr;
    std::function<void(shell::App&)> build = [](shell::App&) {};

    // Opens room0 with the stand-in controller first, then whatever `build` places.
    void open_room() {
        engine.register_room(
            "room0",
            [this](engine::Engine& e) {
                loader = &e.create<recording_btnloader>(0, 0, app);
                build(app);
            },
            3840);
        engine.start("room0");
    }
    // The row of a setting the test places a widget of; a key that has none fails the test.
    static const shell::SettingRow& setting(std::string_view key) {
        const shell::SettingRow* row = shell::find_setting_row(key);
        if (!row) ADD_FAILURE() << "expected a setting " << key;
        return row ? *row : shell::setting_rows().front();
    }
    // A touch on an instance's top-left corner plus (dx, dy), in room coordinates.
    void tap_on(const engine::Instance& inst, double dx = 5, double dy = 5) {
        tap(inst.x + dx - engine.view.x, inst.y + dy - engine.view.y);
    }
    void key(platform::InputEvent::Kind kind) { input(kind, 0, 0); }

    // Answers a dialog the way the platform does: an asynchronous result with its handle.
    void answer_text(platform::Handle handle, bool ok, const std::string& text) {
        store.platform.close_dialog(handle);
        store.platform.push_answer(handle, platform::DialogAnswer{ok, text});
        frame();
    }

    // Every text drawn in the last frame.
    std::vector<std::string> drawn_texts() const {
        std::vector<std::string> out;
        for (const auto& op : engine.canvas().ops())
            if (op.kind == platform::DrawOp::Kind::text) out.push_back(op.text);
        return out;
    }
    bool drew(const std::string& text) const {
        for (const auto& t : drawn_texts())
            if (t == text) return true;
        return false;
    }
};

}  // namespace quillo::widgets::testing
