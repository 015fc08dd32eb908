// The base of the page title pictures (title_banner, title_showcase): each opens out from a
// sliver to its full width and answers a touch with the button feel only.
#pragma once

#include "shell/app.h"

namespace quillo::shell {

class title_picture : public Obj {
public:
    // Grows its horizontal scale from 0.1 by 0.02 a frame while below `full_scale`.
    title_picture(App& app, std::string_view name, std::string_view sprite, double full_scale);
    void on_step() override;
    void on_press() override;
    void describe(engine::FieldSink& fields) const override;

private:
    double full_scale_;
};

}  // namespace quillo::shell
