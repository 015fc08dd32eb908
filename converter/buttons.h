// The converter page's two buttons: Convert and Swap.
#pragma once

#include "widgets/image_button.h"

namespace quillo::converter {

// The converter's Convert button: runs the conversion of the page's value and units.
class ConvertButton final : public widgets::ImageButton {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr int kOverlay = 10;

    explicit ConvertButton(shell::App& app);
    void on_press() override;
};

// The converter's Swap button: turns the conversion round. The result becomes the value, the
// units change places and the old value, as it was typed, becomes the result; nothing is
// converted. Without a result it does nothing at all.
class SwapButton final : public widgets::ImageButton {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr int kOverlay = 12;

    explicit SwapButton(shell::App& app);
    void on_press() override;
};

}  // namespace quillo::converter
