// One settings page: its backdrop, a translucent panel with the page's title and the captions
// of its rows, and the storing of the page's fields when the view leaves the page. The panel is
// drawn only while the view stands exactly on its page and that page belongs to the selected
// scale type, so it never shows while the view slides past.
#pragma once

#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/roles.h"
#include "shell/scale_kinds.h"

namespace quillo::widgets {

class SettingsPage final : public shell::Obj, public shell::LeavablePage {
public:
    static constexpr double kOpacity = 0.8;
    static constexpr double kTitleDy = 25;

    struct Caption {
        double y;
        std::string text;
    };

    // type: "Digital", "Visual" or "Fake"; page_x: the view x of its page; page_keys: the page's
    // fields in the settings model.
    SettingsPage(shell::App& app, std::string type, double page_x, shell::ScaleKind::PageKeys page_keys,
                 std::vector<Caption> captions);

    void describe_semantics(engine::SemanticList& out) const override;

    std::string type;
    double page_x;
    shell::ScaleKind::PageKeys page_keys;

    // The page's title: the type (shown as "Showcase" for a showcase scale) and " Scales Settings".
    std::string title() const;

    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

    bool stands_at(double view_x) const override { return view_x == page_x; }
    // Stores the page's fields that leaving it stores.
    void leaving() override;

private:
    std::vector<Caption> captions_;
    std::string title_;
};

}  // namespace quillo::widgets
