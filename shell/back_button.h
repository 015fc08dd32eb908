// `btn_exit`, the back button: stands on every page of room0, the help screen and the scale screens, and
// takes the user one step back from wherever the view is (telling the page it leaves, so that a
// settings page stores itself).
// On room0 and the scale screens the device back key runs it too, as if touched (the button on
// the page in view, once per key), so the screens' own objects must not forward the key.
#pragma once

#include "shell/app.h"
#include "shell/page_slide.h"

namespace quillo::shell {

class BackButton final : public Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit BackButton(App& app);

    // The touch handler; ignored while invisible.
    void press();

    void on_press() override { press(); }
    void on_back_key() override;
    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

    PageSlide slide{*this, 0, app.engine.view};

private:
    void press_on_room0();
    void press_on_helproom();
};

// Whether a screen is one of the three scale screens (a scale page and a full-screen page).
bool is_scale_room(std::string_view room);

}  // namespace quillo::shell
