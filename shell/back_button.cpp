#include "shell/back_button.h"

#include "engine/semantics.h"

#include "shell/helpers.h"
#include "shell/roles.h"
#include "shell/rooms.h"
#include "shell/scale_kinds.h"

namespace quillo::shell {
namespace {

using namespace pages;

constexpr double kHeadingY = 40;   // the converter page's heading, top edge
constexpr double kHeadingGap = 2;  // below a banner that has come back

// The page the view leaves does what it does then (a settings page stores itself).
void leave_to_main_page(App& app, BackButton& button, double step) {
    leave_page(app);
    button.slide.start(step, 0);
}

// The leave-app flow: taking the banner down while leaving opens the rate dialog.
void start_leaving(App& app) {
    app.state.exitfromadscreen = true;
    ads_hide(app);
}

}  // namespace

bool is_scale_room(std::string_view room) { return scale_kind_of_room(room) != nullptr; }

BackButton::BackButton(App& a) : Obj(a, "btn_exit") { set_sprite("spr_btn_exit"); }

void BackButton::press() {
    if (!visible) return;
    button_feedback(app);
    const std::string& room = engine().room();
    if (is_scale_room(room)) {
        if (engine().view.x == kFullScreenPage) engine().view.x = kScalePage;
        else engine().goto_room(rooms::room0);
    } else if (room == rooms::helproom) {
        press_on_helproom();
    } else if (room == rooms::room0) {
        press_on_room0();
    }
}

void BackButton::press_on_helproom() {
    if (engine().view.x == kConverterPage) {
        if (app.webview_ads_allowed()) app.house_ads->reset_webview_add(app, 2);
        ads_show(app);
        leave_to_main_page(app, *this, 100);
        return;
    }
    // prevroom is unset only if help was opened without the help button or the first-run hand-over.
    engine().goto_room(st().prevroom.empty() ? rooms::room0 : st().prevroom);
}

namespace {
bool is_settings_page(double x) {
    for (const ScaleKind& kind : scale_kinds())
        if (kind.settings_page == x) return true;
    return false;
}
}  // namespace

void BackButton::press_on_room0() {
    const double x = engine().view.x;
    if (is_settings_page(x)) {
        // A further page slides back in larger steps.
        leave_to_main_page(app, *this, 50 + 50 * x / kPage);
        ads_show(app);
    } else if (x == kRatePage) {
        leave_to_main_page(app, *this, 200);
    } else {
        // The main page, or the view between two pages: the slide under way (if any) carries on
        // to its own stop and this button starts none, so nothing pulls the view the other way.
        start_leaving(app);
    }
}

void BackButton::on_back_key() {
    const std::string& room = engine().room();
    if (room != rooms::room0 && !is_scale_room(room)) return;
    // A pick-list holds the keys for as long as it exists, also while it waits to report a
    // choice; leaving the page then would store the value from before the choice.
    if (list_open(app)) return;
    // Every button hears the key; the first one decides, so a press that moves the view cannot
    // make a second button answer the same key. The button on the page in view is pressed.
    const double left = engine().view.x, right = left + engine().view.w;
    BackButton* first = nullptr;
    BackButton* on_page = nullptr;
    engine().for_each<BackButton>([&](BackButton& b) {
        if (!b.active()) return;
        if (!first) first = &b;
        if (!on_page && b.x >= left && b.x < right) on_page = &b;
    });
    if (first != this) return;
    (on_page ? on_page : first)->press();
}

void BackButton::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    if (engine().room() == rooms::helproom && x >= kConverterPage && x < kConverterPage + kPage) {
        platform::TextStyle title;
        title.halign = platform::HAlign::center;
        title.color = platform::colors::white;
        // A banner that comes back (a list choice, a dialog answer) would cover the heading:
        // it then stands, in the small type, in the gap between the banner and the page.
        const TopBanner* banner = engine().find<TopBanner>();
        const double banner_bottom = banner ? banner->bottom_at_rest() : 0;
        if (banner_bottom > kHeadingY) {
            title.font = platform::Font::small;
            canvas.text(x, banner_bottom + kHeadingGap, "Weight Conversion:", title);
        } else {
            canvas.text(x, kHeadingY, "Weight Conversion:", title);
        }
    }
}

void BackButton::describe(engine::FieldSink& fields) const { slide.describe(fields); }

void BackButton::describe_semantics(engine::SemanticList& out) const {
    if (engine().room() == rooms::helproom && x >= kConverterPage && x < kConverterPage + kPage)
        out.add(platform::Role::heading, "Weight Conversion:", engine::Box{x - 200, kHeadingY, x + 200, kHeadingY + 40}).level = 1;
    out.add(platform::Role::button, "Back", bbox());
}

}  // namespace quillo::shell
