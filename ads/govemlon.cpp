#include "ads/govemlon.h"

#include "shell/helpers.h"

namespace quillo::ads {

void govemlon::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    platform().open_url(app.config.link("/"), false);
}

}  // namespace quillo::ads
