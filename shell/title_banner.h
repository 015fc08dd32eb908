// The title pictures that head the screens' pages: title_banner (the app's name) and
// title_showcase (the showcase scale's). Each opens out from a sliver to its full width.
#pragma once

#include "shell/app.h"

namespace quillo::shell {

class title_picture : public Obj {
public:
    // Grows its horizontal scale from 0.1 by 0.02 a frame while below `full_scale`.
    title_picture(App& app, std::string_view name, std::string_view sprite, double full_scale);
    void on_step() override;
    void on_press() override;
    void describe(nlohmann::json& fields) const override;

private:
    double full_scale_;
};

class title_banner final : public title_picture {
public:
    explicit title_banner(App& app) : title_picture(app, "title_banner", "spr_title_banner", 0.5) {}
};

class title_showcase final : public title_picture {
public:
    explicit title_showcase(App& app) : title_picture(app, "title_showcase", "spr_title_showcase", 1) {}
};

}  // namespace quillo::shell
