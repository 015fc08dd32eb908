// The top banner: a 640 x 100 strip at the top of the current page that rotates the eight house
// ads of the configuration, slides in after each change and opens the shown ad's page on a tap.
// ads_show puts it up, ads_hide takes it down (ads/banner.h).
#pragma once

#include "shell/app.h"
#include "shell/roles.h"

namespace quillo::ads {

class HouseAdBanner final : public shell::Obj, public shell::TopBanner {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr double kRotationPeriod = 4444;  // ms
    static constexpr double kHiddenY = -90;

    explicit HouseAdBanner(shell::App& app) : Obj(app, "adob") {}

    int current = 0;   // index into the configuration's top_banner
    int previous = 0;
    double rotation_start = 0;
    double rotation_period = kRotationPeriod;
    bool pressed = false;
    engine::Timer removal_timer{*this, 0, [this] { remove(); }};

    // Removal 2 frames from now (ads_hide). Windows Phone's own banner goes at once: the
    // strip's countdown stops while a pick-list suspends the screen, the system banner would not.
    void remove_later();
    // Cancels a removal still under way (ads_show), the system banner coming back with it.
    void keep();

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    int frames_until_step_changes() const override;
    void on_draw(platform::Canvas& canvas) override;
    void on_press() override;
    void on_leave() override { pressed = false; }
    void on_release() override;
    void describe(engine::FieldSink& fields) const override;
    double bottom_at_rest() const override;

private:
    void show_entry(int index);
    void next_entry();
    // False on the main screen's rate page, for an entry without a picture, and before 2018.
    bool drawn() const;
    void remove();
    void system_banner(bool on);
};

}  // namespace quillo::ads
