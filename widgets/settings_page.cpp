#include "widgets/settings_page.h"

#include "shell/profile.h"
#include "shell/settings_model.h"

namespace quillo::widgets {

SettingsPage::SettingsPage(shell::App& app, std::string type, double page_x, shell::ScaleKind::PageKeys page_keys,
                           std::vector<Caption> captions)
    : Obj(app, "bck_settings"), type(std::move(type)), page_x(page_x), page_keys(page_keys),
      captions_(std::move(captions)) {
    set_sprite("spr_settings_panel");
    depth = 100;  // behind the page's fields and boxes
    title_ = title();
}

std::string SettingsPage::title() const {
    const std::string shown = type == "Fake" && app.showcase_fake() ? "Showcase" : type;
    return shown + " Scales Settings";
}

void SettingsPage::on_draw(platform::Canvas& canvas) {
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    const engine::View& v = engine().view;
    if (v.x != page_x || st().scaletype != type) return;
    canvas.sprite(sprite, 0, x, y, 1, 1, 0, platform::colors::white, kOpacity);
    canvas.text(v.x + v.w / 2, y + kTitleDy, title_,
                TextStyle{Font::large, HAlign::center, VAlign::top, platform::colors::black, kOpacity});
    const TextStyle caption_style{Font::normal, HAlign::left, VAlign::top, platform::Color{40, 52, 66}, kOpacity};
    for (const Caption& c : captions_) canvas.text(x + 50, c.y, c.text, caption_style);
}

void SettingsPage::describe_semantics(engine::SemanticList& out) const {
    const engine::View& v = engine().view;
    if (v.x != page_x || st().scaletype != type) return;
    out.add(platform::Role::heading, title_, engine::Box{v.x, y + kTitleDy, v.x + v.w, y + kTitleDy + 40}).level = 1;
    for (const Caption& c : captions_) out.add(platform::Role::text, c.text, engine::Box{x + 50, c.y, v.x + v.w - 50, c.y + 24});
}

void SettingsPage::leaving() {
    // A choice still waiting in a hidden list lands before the page is stored.
    shell::report_waiting_lists(app);
    shell::Profile ini = app.settings.open();
    shell::store_page_fields(ini, st(), page_keys);
}

void SettingsPage::describe(engine::FieldSink& f) const {
    f.set("type", type);
    f.set("page_x", page_x);
    f.set("title", title_);
}

}  // namespace quillo::widgets
