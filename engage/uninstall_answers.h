// The uninstall survey's answers besides Yes: the reason field, its list of reasons, and No.
#pragma once

#include "shell/app.h"
#include "widgets/full_screen_pick_list.h"
#include "widgets/text_field.h"

namespace quillo::engage {

// The uninstall survey's reason field: shows the chosen reason ("Please Select.." until there
// is one) and opens the reason list on a touch, unless it is open already.
class UninstallReasonField final : public widgets::TextField {
public:
    UninstallReasonField(shell::App& app, std::string& reason);
    void on_press() override;

protected:
    void open() override;
    const char* placeholder() const override { return "Please Select.."; }
    // A reason is a sentence, not a value: the ordinary type lets every reason show whole.
    platform::Font value_font() const override { return platform::Font::normal; }

protected:
    std::string_view spoken_name() const override { return "Reason"; }
    bool picks_from_list() const override { return true; }
};

// The uninstall survey's reason list. Unlike the settings lists it leaves the screen active and
// the banner alone, refuses its last row ("Exit"), ignores the back key, and closes only when a
// reason is chosen, which it hands to the survey at once.
class UninstallReasonList final : public widgets::FullScreenPickList {
public:
    explicit UninstallReasonList(shell::App& app);

protected:
    void take_text(const std::string& text) override;
    bool accepts(int row) const override;
};

// The uninstall survey's No button; the back key presses it too. It answers the survey without a
// reason and goes on along the way out.
class UninstallNoButton final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit UninstallNoButton(shell::App& app);

    void on_press() override;
    void on_back_key() override { on_press(); }
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::engage
