#include "shell/boot_screen_controller.h"

#include "engine/semantics.h"

#include "shell/boot_reply.h"
#include "shell/helpers.h"
#include "shell/interstitial.h"
#include "shell/languages.h"
#include "shell/profile.h"
#include "shell/settings_model.h"
#include "shell/rooms.h"

namespace quillo::shell {
namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

constexpr int kAfterReplyFrames = 20;
constexpr int kAfterTapFrames = 10;

}  // namespace

std::string ads_config_url(const Config& config, const std::string& phpfile, platform::Random& random) {
    return config.server + "/quillo/" + phpfile + "?usevids=check&rnd=" + std::to_string(100000 + random.irandom(99999));
}

BootScreenController::BootScreenController(App& a) : Obj(a, "loadob") {}

void BootScreenController::on_room_start() {
    set_start_values();
    app.random.reseed(platform().clock().clock_seed());
    read_device();
    read_settings();
    if (!st().program_language.empty()) nat_set(app, st().program_language);
    if (app.variant().webview_ads) {
        st().usevideoads = false;
        if (app.webview_ads_allowed()) platform().web_view().init();
    }
    ask_server();
}

void BootScreenController::set_start_values() {
    AppState& s = st();
    s.spr_addynamic = 0;
    s.natlangmap.reset();
    s.exitfromadscreen = false;
    s.afteradsgoto = {};
    s.allowwebview = true;
    s.camera_filename = "quillophoto.jpg";
    s.camera_filepath = "/CameraQL";
    s.bigblogad = false;
    s.allowfake = false;
    s.usevideoads = false;
    s.usecookies = false;
    s.fcm_id.clear();
    s.adprog = "apsa_ql";
    s.version = version_shown();
}

void BootScreenController::read_device() {
    AppState& s = st();
    s.istablet = platform().device().is_tablet() && !contains(platform().device().device_name(), "Note");
    if (app.android()) {
        s.andrelease = real2(platform().device().android_release());
        s.andversion = real2(platform().device().android_version());
        s.camera_filepath = platform().storage().external_storage_path() + "/CameraQL";
    } else {
        s.andrelease = 3;
    }
    if (s.andrelease <= 4.3 || s.istablet) s.allowwebview = false;
}

void BootScreenController::read_settings() {
    AppState& s = st();
    Profile ini = app.settings.open();
    if (ini.section_exists("User")) {
        iniexists = true;
        text = "Almost done..";
    } else {
        iniexists = false;
    }
    load_settings(ini, s, loading_screen);
}

void BootScreenController::ask_server() {
    phptimestart = platform().clock().now_ms();
    step_ = BootStep::asked;
    if (platform().network().network_up())
        engine().http_get(*this, usevids, ads_config_url(app.config, phpfile, app.random),
                          [this](const engine::HttpReply& reply) { handle_reply(reply); });
    else
        move_on_timer.set(engine::seconds_to_frames(2));
}

void BootScreenController::handle_reply(const engine::HttpReply& reply) {
    AppState& s = st();
    if (!reply.ok) {
        // On a fresh install the wait limit offers the tap; with settings present nothing
        // would, so go on as the tap does.
        if (iniexists) go_on_without_server();
        return;
    }
    const BootReply rules = read_boot_reply(reply.text);
    s.usevideoads = rules.usevideoads;
    s.usecookies = rules.usecookies;
    if (rules.error) engine().show_notice(reply.text);
    move_on_timer.set(kAfterReplyFrames);
}

void BootScreenController::on_step() {
    if (step_ == BootStep::starting || platform().clock().now_ms() - phptimestart <= phptimeout) return;
    if (contains(text, "Please Wait")) text = kIssueText;
    else if (iniexists && usevids.pending() && step_ != BootStep::went_on) go_on_without_server();
}

void BootScreenController::go_on_without_server() {
    step_ = BootStep::went_on;
    st().usecookies = false;
    st().usevideoads = false;
    move_on_timer.set(kAfterTapFrames);
}

void BootScreenController::on_global_press() {
    if (contains(text, "Click Above To Start")) go_on_without_server();
}

void BootScreenController::move_on() {
    st().program_language = "EN";
    if (st().firstrunhelp != "show") open_interstitial(app, AfterInterstitial::main_screen());
    else engine().goto_room(rooms::room0);
}

void BootScreenController::on_draw(platform::Canvas& canvas) {
    platform::TextStyle style;
    style.halign = platform::HAlign::center;
    style.color = platform::colors::navy;
    style.wrap_width = engine().room_width() - 20;
    canvas.text(engine().room_width() / 2, 800, text, style);
}

void BootScreenController::on_app_end() {
    nat_destroy(app);
    exit_clean(app);
}

void BootScreenController::describe(engine::FieldSink& fields) const {
    fields.set("text", text);
    fields.set("phptimeout", phptimeout);
    fields.set("phptimestart", phptimestart);
    fields.request("usevids", usevids);
    fields.set("phpfile", phpfile);
    fields.set("iniexists", engine::zero_one(iniexists));
}

void BootScreenController::describe_semantics(engine::SemanticList& out) const {
    const engine::View& v = engine().view;
    const double w = engine().room_width();
    platform::spoken_text(text, out.add(platform::Role::status, "Status", engine::Box{10, 780, w - 10, 880}).value);
    // Stuck without the server, a touch anywhere goes on: the whole view is the button.
    if (!contains(text, "Click Above To Start")) return;
    out.add(platform::Role::button, "Start", engine::Box{v.x, v.y, v.x + v.w, v.y + v.h});
}

}  // namespace quillo::shell
