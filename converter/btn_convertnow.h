// The converter's Convert button: runs the conversion of the page's value and units.
#pragma once

#include "widgets/btnparent.h"

namespace quillo::converter {

class btn_convertnow final : public widgets::btnparent {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr int kOverlay = 10;

    explicit btn_convertnow(shell::App& app);
    void on_press() override;
};

}  // namespace quillo::converter
