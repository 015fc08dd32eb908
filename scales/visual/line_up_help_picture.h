// The help picture of line-up mode on visualroom: how to hold the device against the balance
// and place the marks. Android phones take photos instead, so there it removes itself.
#pragma once

#include "shell/app.h"

namespace quillo::visual {

class LineUpHelpPicture final : public shell::Obj {
public:
    explicit LineUpHelpPicture(shell::App& app);

    void on_create() override;
    void describe_semantics(engine::SemanticList& out) const override;
};

}  // namespace quillo::visual
