#include "scales/visual/photo_backdrop.h"

#include "shell/setting_numbers.h"

namespace quillo::visual {
namespace {
constexpr char kLoadingText[] = "Loading the photo...";
}  // namespace

PhotoBackdrop::PhotoBackdrop(shell::App& a) : Obj(a, "visual_back") { depth = 100; }

void PhotoBackdrop::release_all() {
    for (int& p : slots) {
        if (p != 0) platform().pictures().free_picture(p);
        p = 0;
    }
}

void PhotoBackdrop::hold(int photo) {
    release_all();
    slots[kPhoto] = photo;
    make_turned_copies();
}

void PhotoBackdrop::make_turned_copies() {
    int w = 0, h = 0;
    if (!platform().pictures().picture_size(slots[kPhoto], w, h)) return;
    for (int s : {kTurnedLeft, kTurnedRight})
        if (slots[s] != 0) platform().pictures().free_picture(slots[s]), slots[s] = 0;
    // One surface h wide and w high serves both copies: each turn covers all of it.
    const int surface = platform().pictures().surface_create(h, w);
    if (surface == 0) return;
    platform().pictures().surface_draw_picture(surface, slots[kPhoto], 0, w, 90);
    slots[kTurnedLeft] = platform().pictures().surface_to_picture(surface);
    platform().pictures().surface_draw_picture(surface, slots[kPhoto], h, 0, 270);
    slots[kTurnedRight] = platform().pictures().surface_to_picture(surface);
    platform().pictures().surface_free(surface);
}

void PhotoBackdrop::on_draw(platform::Canvas& canvas) {
    const double W = engine().room_width(), H = engine().room_height();
    draw_photo(canvas, W, H);
    if (loading.pending()) canvas.text(W / 2, H / 2, kLoadingText, platform::centred_style(platform::Font::large));
}

void PhotoBackdrop::draw_photo(platform::Canvas& canvas, double W, double H) const {
    if (!has_photo()) return;
    // Stretched to the screen without keeping proportions: marks are placed on what is shown.
    auto stretched = [&](int picture, double angle, double x, double y) {
        int w = 0, h = 0;
        if (picture == 0 || !platform().pictures().picture_size(picture, w, h) || w <= 0 || h <= 0) return;
        canvas.picture(picture, x, y, W / w, H / h, angle);
    };
    const int angle = shell::quarter_turn(st().visual_angle);
    if (angle == 90) stretched(slots[kTurnedLeft], 0, 0, 0);
    else if (angle == 180) stretched(slots[kPhoto], 180, W, H);
    else if (angle == 270) stretched(slots[kTurnedRight], 0, 0, 0);
    else stretched(slots[kPhoto], 0, 0, 0);
}

// Each slot as the size of the picture it holds ("300x400"), or "empty".
void PhotoBackdrop::describe(engine::FieldSink& fields) const {
    std::vector<std::string> held;
    for (int p : slots) {
        int w = 0, h = 0;
        if (p != 0 && platform().pictures().picture_size(p, w, h)) held.push_back(std::to_string(w) + "x" + std::to_string(h));
        else held.push_back("empty");
    }
    fields.set("slots", held);
}

}  // namespace quillo::visual
