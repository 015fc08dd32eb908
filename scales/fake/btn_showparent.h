// The showcase scale's four show buttons, btn_show1 to btn_show4: each reads its slot number from
// its own name and, touched, puts that stored value on the readout at once. A prank scale has
// none: the buttons remove themselves.
#pragma once

#include <string>

#include "shell/app.h"

namespace quillo::fake {

class btn_showparent final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    // The button of slot n (1 to 4), named "btn_show" + n.
    btn_showparent(shell::App& app, int n);

    // The slot number at the end of the button's name.
    int slot() const;

    void on_create() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::fake
