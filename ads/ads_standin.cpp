// Stand-ins until the house ads arrive: the interstitial passes straight through.
#include "shell/app.h"
#include "shell/screens.h"

namespace quillo::ads {

namespace {
// Acts as the whole interstitial with one timer: 5 frames after creation it ends the app on the
// way out, or else moves on to the room named in afteradsgoto, with room0 for an empty name.
class bigbannerroom_standin final : public shell::Obj {
public:
    explicit bigbannerroom_standin(shell::App& app) : Obj(app, "WebViewAds") {}
    void on_create() override { set_timer(0, 5); }
    void on_timer(int) override {
        if (st().exitfromadscreen == 1) {
            engine().end_app();
            return;
        }
        engine().goto_room(st().afteradsgoto.empty() ? "room0" : st().afteradsgoto);
    }
};
}  // namespace

void build_bigbannerroom(shell::App& app) { app.engine.create<bigbannerroom_standin>(0, 0, app); }
void ads_show(shell::App&) {}
void ads_hide(shell::App& app) {
    // With no banner to take down, only the way out needs action here.
    if (app.state.exitfromadscreen == 1) app.engine.end_app();
}
void create_promotion_strip(shell::App&, double, double) {}

}  // namespace quillo::ads
