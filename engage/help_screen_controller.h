// The help screen's controller: on the first run it slides the view to the consent page;
// otherwise it shows the demonstration-video note once and puts up the top banner. It draws
// the help page's panel and takes the back and Escape keys for the whole screen.
#pragma once

#include <string>

#include "shell/app.h"
#include "shell/page_slide.h"

namespace quillo::engage {

inline constexpr const char* kVideoNote =
    "There are 3 different app demonstration videos.  Check out the correct one for your seelcted scales.";

// The help panel's list of scales, which names the third scale by system and fake setting.
std::string help_scales_list(platform::Os os, bool allowfake);

class HelpScreenController final : public shell::Obj {
public:
    explicit HelpScreenController(shell::App& app);
    void on_room_start() override;
    void on_back_key() override;
    void on_escape_key() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_app_end() override;
    void describe(engine::FieldSink& fields) const override;
    void describe_semantics(engine::SemanticList& out) const override;

    shell::PageSlide slide{*this, 0, app.engine.view};
    engine::Request note;  // the video note's message box, while open
};

}  // namespace quillo::engage
