// The fake scale screen's own buttons: the prank scale's tare button and the showcase scale's four
// show buttons; each mode's buttons remove themselves in the other.
#pragma once

#include <string>

#include "shell/app.h"

namespace quillo::fake {

// The prank scale's tare button: it looks like any tare button, but the corner it is touched in
// (around its origin) secretly picks which stored value the scale will show. A showcase scale
// has none: the button removes itself.
class PrankTareButton final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit PrankTareButton(shell::App& app);

    void on_create() override;
    void on_press() override;
    // Enter or Space on a slot's control: that slot, as a touch on its corner.
    bool on_focus_key(const platform::FocusInput& key, int node) override;
    void on_draw(platform::Canvas& canvas) override;
};

// The showcase scale's four show buttons, btn_show1 to btn_show4: each reads its slot number from
// its own name and, touched, puts that stored value on the readout at once. A prank scale has
// none: the buttons remove themselves.
class ShowButton final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    // The button of slot n (1 to 4), named "btn_show" + n.
    ShowButton(shell::App& app, int n);

    // The slot number at the end of the button's name.
    int slot() const;

    void on_create() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::fake
