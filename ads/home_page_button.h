// `govemlon`: the interstitial's button to the home page of the maker's web site.
#pragma once

#include "shell/app.h"

namespace quillo::ads {

class HomePageButton final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr double kX = 560, kY = 880, kTallY = 980;

    explicit HomePageButton(shell::App& app) : Obj(app, "govemlon") { set_sprite("spr_govemlon"); }

    void on_press() override;
};

}  // namespace quillo::ads
