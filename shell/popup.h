// The base of the app's pop-ups (the rate dialog, the exit pop-up): while one is open `status`
// is 6 and it alone (with its parts) hears touches; it dims the whole view, keeps its place on
// the screen while the view slides, and pulses its picture between 0.97 and 1.03 of its size. A touch outside it, or in its top-right corner (the close mark), is a refusal.
#pragma once

#include <string_view>

#include "shell/app.h"
#include "shell/status.h"

namespace quillo::shell {

class Popup : public Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr int kPopupStatus = status::popup_open;
    // The top-right corner: this far right of, and this far above, the point it was placed at.
    static constexpr double kCornerRight = 200, kCornerAbove = 283;

    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

    // Whether a touch at the current touch point refuses the pop-up.
    bool touch_refuses() const;
    // Whether a touch now is the one that opened it (the pop-up hears that press too).
    bool opened_by_this_touch() const { return engine().frame_count() == opened_in_frame_; }

    int scale_direction = 1;  // +1 growing, -1 shrinking

protected:
    Popup(App& app, std::string_view name, std::string_view picture);

    // What a screen reader calls the pop-up, and its offer (a touch on its body).
    virtual const char* dialog_name() const { return "Pop-up"; }
    virtual const char* offer_name() const { return "OK"; }
    // The words on its picture above the offer: a heading and the lines beneath it ("#" breaks).
    virtual const char* heading() const { return nullptr; }
    virtual const char* explanation() const { return nullptr; }

private:
    int scale_milli_ = 970;  // the pulse in thousandths, so its ends are met exactly
    std::int64_t opened_in_frame_ = 0;
    double from_view_x_ = 0;  // where it stands on the screen
};

}  // namespace quillo::shell
