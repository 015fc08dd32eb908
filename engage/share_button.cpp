#include "engage/share_button.h"

#include "engine/semantics.h"

#include "engage/engage.h"
#include "shell/helpers.h"

namespace quillo::engage {
namespace {

struct Variation {
    const char* name;
    const char* picture;
    const char* caption;
    int vibration_ms;
};

const Variation& variation(ShareButton::Kind kind) {
    static const Variation kVariations[] = {
        {"btn_share", "spr_btn_share", "Share", 60},
        {"btn_twitter", "spr_btn_twitter", "Twitter", 60},
        {"btn_twitter_vml", "spr_btn_twitter_vml", "TikTok", 38},
        {"btn_facebook", "spr_btn_facebook", "Facebook", 38},
    };
    return kVariations[static_cast<int>(kind)];
}

constexpr double kPitch = 150, kCaptionBelow = 62;

}  // namespace

ShareButton::ShareButton(shell::App& a, Kind k) : Obj(a, variation(k).name), kind(k) {
    set_sprite(variation(k).picture);
}

std::string ShareButton::page() const {
    const shell::Config& c = app.config;
    switch (kind) {
        case Kind::share: return c.link(c.rate_share_page);
        case Kind::twitter: return c.twitter;
        case Kind::twitter_vml: return c.tiktok;
        case Kind::facebook: return c.facebook;
    }
    return {};
}

void ShareButton::on_press() {
    if (!visible) return;
    shell::immersion_play_effect(app, variation(kind).vibration_ms);
    platform().feedback().play_sound("click");
    platform().system().open_url(page(), true);
}

void ShareButton::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    platform::TextStyle caption{platform::Font::small, platform::HAlign::center, platform::VAlign::top,
                                platform::colors::silver};
    canvas.text(x, y + kCaptionBelow, variation(kind).caption, caption);
}

void create_share_buttons(shell::App& app, double centre_x, double y) {
    using Kind = ShareButton::Kind;
    const Kind kinds[] = {Kind::share, Kind::twitter, Kind::twitter_vml, Kind::facebook};
    double x = centre_x - 1.5 * kPitch;
    for (Kind k : kinds) {
        app.engine.create<ShareButton>(x, y, app, k);
        x += kPitch;
    }
}

void ShareButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, variation(kind).caption, bbox());
}

}  // namespace quillo::engage
