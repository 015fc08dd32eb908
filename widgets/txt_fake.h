// The four stored-value fields of the Fake settings page (txt_fake1 to txt_fake4): the readings
// the fake scale shows, labelled and prompted as fake readings or, in showcase mode, as stored
// weights.
#pragma once

#include "widgets/txt_parent.h"

namespace quillo::widgets {

class txt_fake final : public txt_parent {
public:
    // n is 1 to 4.
    txt_fake(shell::App& app, int n);

protected:
    std::string prompt() const override;
    Verdict check(std::string_view answer) const override { return check_stored_value(answer); }
    Label label() const override;

private:
    int n_;
};

}  // namespace quillo::widgets
