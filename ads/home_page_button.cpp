#include "ads/home_page_button.h"

#include "engine/semantics.h"

#include "shell/helpers.h"

namespace quillo::ads {

void HomePageButton::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    platform().system().open_url(app.config.link("/"), false);
}

void HomePageButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Our site", bbox());
}

}  // namespace quillo::ads
