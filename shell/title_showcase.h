// The showcase scale's title heading its page; it opens out to its picture's full width.
#pragma once

#include "shell/title_picture.h"

namespace quillo::shell {

class title_showcase final : public title_picture {
public:
    explicit title_showcase(App& app)
        : title_picture(app, "title_showcase", "spr_title_showcase", 1, "Showcase Scales") {}
};

}  // namespace quillo::shell
