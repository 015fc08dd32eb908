// The base of the page title plaques (title_banner, title_showcase): each opens out from a
// sliver to its full width with the page's title written on it, right of its emblem, and
// answers a touch with the button feel only.
#pragma once

#include <string>

#include "shell/app.h"

namespace quillo::shell {

class title_picture : public Obj {
public:
    // Grows its horizontal scale from 0.1 by 0.02 a frame while below `full_scale`.
    title_picture(App& app, std::string_view name, std::string_view sprite, double full_scale, std::string title);
    void on_step() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

    const std::string title;

private:
    double full_scale_;
};

}  // namespace quillo::shell
