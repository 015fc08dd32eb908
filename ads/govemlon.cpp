/*
 * Opens the site's root page on a press, after the usual button feedback; a hidden button ignores
 * the press.
 */
#include "ads/govemlon.h"

#include "engine/semantics.h"

#include "shell/helpers.h"

namespace quillo::ads {

void govemlon::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    platform().open_url(app.config.link("/"), false);
}

void govemlon::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Home page", bbox());
}

}  // namespace quillo::ads
