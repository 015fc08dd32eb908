// The text field every typed or picked value is shown in: the field picture with the value
// written on it, or a grey placeholder while it is empty. A touch asks the platform's text
// dialog (or opens a pick-list); the answer goes through the field's own rule, which stores
// it or shows an error and leaves the value alone.
//
// A field of a settings page is made from its setting's row (shell/settings_model.h), which
// gives all that varies. A field of another page derives from TextField and gives only what
// varies:
//
//   | Variation       | Where           | Default (a setting's field: from its row)       |
//   |-----------------|-----------------|-------------------------------------------------|
//   | where the value | constructor     | a text of the application state, or the field's |
//   |   lives         |                 | own value                                       |
//   | on storing      | store()         | writes the value (a field may clear more)       |
//   | what a touch    | open()          | ask(): the dialog with prompt() and the value   |
//   |   opens         |                 | (list fields create their list instead)         |
//   | the rule        | check()         | stores the answer as typed (see field_rules.h)  |
//   | banner          | hides_banner()  | the dialog takes the banner down while open     |
//   | click sound     | clicks()        | vibration and click; false: vibration only      |
//   | placeholder     | placeholder()   | none: nothing is drawn while the value is empty |
//   | label           | label()         | none; a label stands before the value           |
//   | picture frame   | image_index     | 0 typed, 1 picked from a list, 2 labelled       |
//   | drawing, touch  | on_draw, on_press | fields that draw or split their area otherwise |
#pragma once

#include <string>

#include "shell/app.h"
#include "shell/settings_model.h"
#include "widgets/field_rules.h"

namespace quillo::widgets {

class TextField : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr double kValueDx = 125, kValueDy = 7;
    static constexpr double kValueMargin = 12;  // kept free at the field's right end
    static constexpr double kLabelDy = 15;
    static constexpr platform::Handle kNone = -1;  // `txt` as shown while no dialog is open

    // The field of a text or pick-list setting, named as its row names it.
    TextField(shell::App& app, const shell::SettingRow& setting);

    engine::Request txt;  // the dialog this field waits for

    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

    const std::string& value() const { return value_; }
    // What a screen reader calls the field: its row's spoken name, else its label (without the
    // colon), else its placeholder.
    virtual std::string_view spoken_name() const;
    // Whether a touch opens a list to pick the value from (a combo box to a screen reader).
    virtual bool picks_from_list() const;

protected:
    TextField(shell::App& app, std::string_view name, std::string& value);

    virtual void open();
    virtual std::string prompt() const;
    virtual Verdict check(std::string_view answer) const;
    virtual void store(const std::string& text) { value_ = text; }
    virtual bool hides_banner() const { return true; }
    virtual bool clicks() const { return !setting_ || setting_->field.clicks; }
    virtual const char* placeholder() const;
    // A label inside the field, before the value; none while its text is empty.
    virtual shell::FieldTag label() const;
    // The dialog's answer came, before the rule looks at it.
    virtual void answered() {}
    // The type of the value (and placeholder): the text-field type unless a field says otherwise.
    virtual platform::Font value_font() const { return platform::Font::large; }

    // Asks the text dialog; only the newest dialog's answer counts.
    void ask();

private:
    void take_answer(const engine::DialogAnswer& answer);

    std::string& value_;
    const shell::SettingRow* setting_ = nullptr;  // the setting's row, for a settings field
    engine::Request refusal_;  // the message that refused an answer
};

}  // namespace quillo::widgets
