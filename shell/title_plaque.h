// The page titles on the app's plaque: the base that opens out and writes the title, and its two
// kinds.
#pragma once

#include <string>

#include "shell/app.h"

namespace quillo::shell {

// The base of the page title plaques (PageTitlePlaque, ShowcaseTitlePlaque): each opens out from a
// sliver to its full width with the page's title written on it, right of its emblem, and
// answers a touch with the button feel only.
class TitlePlaque : public Obj {
public:
    // Grows its horizontal scale from 0.1 by 0.02 a frame while below `full_scale`.
    TitlePlaque(App& app, std::string_view name, std::string_view sprite, double full_scale, std::string title);
    void on_step() override;
    int frames_until_step_changes() const override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;
    void describe_semantics(engine::SemanticList& out) const override;

    const std::string title;

private:
    double full_scale_;
};

// A page's title on the app's plaque, heading a page; it opens out to half its picture's width.
class PageTitlePlaque final : public TitlePlaque {
public:
    PageTitlePlaque(App& app, std::string title)
        : TitlePlaque(app, "title_banner", "spr_title_banner", 0.5, std::move(title)) {}
};

// The showcase scale's title heading its page; it opens out to its picture's full width.
class ShowcaseTitlePlaque final : public TitlePlaque {
public:
    explicit ShowcaseTitlePlaque(App& app)
        : TitlePlaque(app, "title_showcase", "spr_title_showcase", 1, "Showcase Scales") {}
};

}  // namespace quillo::shell
