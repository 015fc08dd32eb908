// The converter's Swap button: turns the conversion round. The result becomes the value, the
// units change places and the old value, as it was typed, becomes the result; nothing is
// converted. Without a result it does nothing at all.
#pragma once

#include "widgets/btnparent.h"

namespace quillo::converter {

class btn_switch final : public widgets::btnparent {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr int kOverlay = 12;

    explicit btn_switch(shell::App& app);
    void on_press() override;
};

}  // namespace quillo::converter
