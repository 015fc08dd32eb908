// The rate page's picture of the app's web address: a touch opens the app's web site.
#pragma once

#include "shell/app.h"

namespace quillo::ads {

class QRCODEOB final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit QRCODEOB(shell::App& app);
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::ads
