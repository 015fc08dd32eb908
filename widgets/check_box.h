// The check box every on/off setting is shown as: the box picture, ticked or empty, with its
// label beside it, all as the setting's row gives them (shell/settings_model.h). A box mirrors
// its setting in the application state: it takes the setting when it is created, when the
// screen starts (the screen's opening may read the settings file after the boxes were made) and
// every frame (a box of the same setting on another page may have changed it), and writes it
// back on every touch, with whatever else the row says a touch does.
#pragma once

#include <string>

#include "shell/app.h"
#include "shell/settings_model.h"

namespace quillo::widgets {

class CheckBox final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr int kLabelLeft = 1, kLabelRight = 2;  // align: the label's side of the box
    static constexpr double kLabelDy = 5, kRightLabelDx = 60, kLeftLabelGap = 10;

    // The box of a 0-or-1 setting, named as its row names it.
    CheckBox(shell::App& app, const shell::SettingRow& setting);

    std::string mytext;
    int align = kLabelRight;  // any other value: label to the left of the box
    int checked = 0;

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    int frames_until_step_changes() const override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

private:
    void take_setting();
    // What a touch does beyond flipping the setting.
    void toggled();

    const shell::SettingRow& setting_;
};

}  // namespace quillo::widgets
