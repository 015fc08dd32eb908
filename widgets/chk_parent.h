// The check box every on/off setting is shown as: the box picture, ticked or empty, with its
// label beside it. A box mirrors one setting of the application state: it takes the setting
// when it is created, when the screen starts (the screen's opening may read the settings file
// after the boxes were made) and every frame (a box of the same setting on another page may
// have changed it), and writes it back on every touch. A concrete box
// gives its label, the label's side and its setting, and its own effect of a touch in toggled().
#pragma once

#include <string>

#include "shell/app.h"

namespace quillo::widgets {

class chk_parent : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr int kLabelRight = 2;  // align: label to the right of the box
    static constexpr double kLabelDy = 5, kRightLabelDx = 60, kLeftLabelGap = 10;

    std::string mytext;
    int align = kLabelRight;  // any other value: label to the left of the box
    int checked = 0;

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

protected:
    using Setting = double shell::AppState::*;
    chk_parent(shell::App& app, std::string_view name, std::string label, int align, Setting setting);

    // What a touch does beyond flipping the setting.
    virtual void toggled() {}

private:
    void take_setting();

    Setting setting_;
};

}  // namespace quillo::widgets
