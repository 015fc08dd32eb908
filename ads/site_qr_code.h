// `QRCODEOB`: the rate page's picture of the app's web address; a touch opens the app's web
// site.
#pragma once

#include "shell/app.h"

namespace quillo::ads {

class site_qr_code final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit site_qr_code(shell::App& app);
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::ads
