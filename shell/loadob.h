// The boot screen's controller: sets up the application state, reads the first settings,
// works out what the device allows, asks the maker's server how ads are to be shown, and then
// moves on (to the interstitial, or on the first run straight to the main screen).
#pragma once

#include <string>

#include "shell/app.h"

namespace quillo::shell {

inline constexpr const char* kIssueText = "Um.. Connection Or Server Issues..#Click Above To Start!";

class loadob final : public Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit loadob(App& app);

    void on_room_start() override;
    void on_async(const platform::AsyncResult& result) override;
    void on_step() override;
    void on_global_press() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void on_app_end() override;
    void describe(engine::FieldSink& fields) const override;

    std::string text = "Loading Please Wait..";
    double phptimeout = 13000;
    double phptimestart = 0;
    platform::Handle usevids = platform::kNoHandle;
    std::string phpfile = "quillo.php";
    int iniexists = 0;

private:
    void set_start_values();
    void read_device();
    void read_settings();
    void ask_server();
    void handle_reply(const platform::AsyncResult& reply);
    // What a tap on the issue text does: go on without the server's answer.
    void go_on_without_server();

    bool asked_ = false;     // the request step has run (the run clock may still read 0 then)
    bool gave_up_ = false;   // went on without an answer while the settings file existed
};

// The ads-configuration request's address: fixed path and query, a fresh random number.
std::string ads_config_url(const Config& config, const std::string& phpfile, platform::Random& random);

}  // namespace quillo::shell
