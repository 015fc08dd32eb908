// The uninstall survey's reason field: shows the chosen reason ("Please Select.." until there
// is one) and opens the reason list on a touch, unless it is open already.
#pragma once

#include "widgets/txt_parent.h"

namespace quillo::engage {

class txt_uninstall final : public widgets::txt_parent {
public:
    txt_uninstall(shell::App& app, std::string& reason);
    void on_press() override;

protected:
    void open() override;
    const char* placeholder() const override { return "Please Select.."; }
    // A reason is a sentence, not a value: the ordinary type lets every reason show whole.
    platform::Font value_font() const override { return platform::Font::normal; }

protected:
    std::string_view spoken_name() const override { return "Reason"; }
};

}  // namespace quillo::engage
