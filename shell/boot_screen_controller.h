// The boot screen's controller: sets up the application state, reads the first settings,
// works out what the device allows, asks the maker's server how ads are to be shown, and then
// moves on (to the interstitial, or on the first run straight to the main screen).
#pragma once

#include <string>

#include "shell/app.h"
#include "shell/status.h"

namespace quillo::shell {

inline constexpr const char* kIssueText = "Um.. Connection Or Server Issues..#Click Above To Start!";

class BootScreenController final : public Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit BootScreenController(App& app);

    void on_room_start() override;
    void on_step() override;
    void on_global_press() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_app_end() override;
    void describe(engine::FieldSink& fields) const override;

    std::string text = "Loading Please Wait..";
    double phptimeout = 13000;
    double phptimestart = 0;
    engine::Request usevids;
    std::string phpfile = "quillo.php";
    bool iniexists = false;  // the settings file had its User section
    engine::Timer move_on_timer{*this, 0, [this] { move_on(); }};

private:
    void set_start_values();
    void read_device();
    void read_settings();
    void ask_server();
    void handle_reply(const engine::HttpReply& reply);
    // What a tap on the issue text does: go on without the server's answer.
    void go_on_without_server();
    // To the interstitial, or on the first run to the main screen.
    void move_on();

    BootStep step_ = BootStep::starting;
};

// The ads-configuration request's address: fixed path and query, a fresh random number.
std::string ads_config_url(const Config& config, const std::string& phpfile, platform::Random& random);

}  // namespace quillo::shell
