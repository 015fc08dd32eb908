// A page's title on the app's plaque, heading a page; it opens out to half its picture's width.
#pragma once

#include "shell/title_picture.h"

namespace quillo::shell {

class title_banner final : public title_picture {
public:
    title_banner(App& app, std::string title)
        : title_picture(app, "title_banner", "spr_title_banner", 0.5, std::move(title)) {}
};

}  // namespace quillo::shell
