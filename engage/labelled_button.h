// The look shared by the help screen's buttons: the button's picture with its label centred
// on it in white. Touch handling stays with each button.
#pragma once

#include <string>
#include <string_view>

#include "shell/app.h"

namespace quillo::engage {

class LabelledButton : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    LabelledButton(shell::App& app, std::string_view name, std::string_view sprite_name, std::string label);
    void on_draw(platform::Canvas& canvas) override;

    const std::string label;
};

}  // namespace quillo::engage
