// The backdrop of one settings page: a translucent panel with the page's title and the
// captions of its rows. It is drawn only while the view stands exactly on its page and that
// page belongs to the selected scale type, so it never shows while the view slides past.
#pragma once

#include <string>
#include <vector>

#include "shell/app.h"

namespace quillo::widgets {

class bck_settings final : public shell::Obj {
public:
    static constexpr double kOpacity = 0.8;
    static constexpr double kTitleDy = 25;

    struct Caption {
        double y;
        std::string text;
    };

    // type: "Digital", "Visual" or "Fake"; page_x: the view x of its page.
    bck_settings(shell::App& app, std::string type, double page_x, std::vector<Caption> captions);

    std::string type;
    double page_x;

    // The page's title: the type (shown as "Showcase" for a showcase scale) and " Scales Settings".
    std::string title() const;

    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

private:
    std::vector<Caption> captions_;
    std::string title_;
};

}  // namespace quillo::widgets
