// The photo holder on visualroom: the photo as loaded and its two quarter-turned copies, made
// once per photo through an off-screen surface so every display angle is a plain stretched
// draw. It owns its pictures and releases them before the next photo and when the screen ends,
// and says that a photo is on its way while it is decoded.
#pragma once

#include <array>

#include "shell/app.h"

namespace quillo::visual {

class PhotoBackdrop final : public shell::Obj {
public:
    explicit PhotoBackdrop(shell::App& app);

    enum Slot { kPhoto = 0, kTurnedLeft = 1, kTurnedRight = 2 };  // left: 90 degrees counter-clockwise

    bool has_photo() const { return slots[kPhoto] != 0; }
    // Releases the pictures held, then holds `photo` (owned from now on) and makes its copies.
    void hold(int photo);

    void on_draw(platform::Canvas& canvas) override;
    void on_destroy() override { release_all(); }
    void describe(engine::FieldSink& fields) const override;

    std::array<int, 3> slots{};  // platform picture ids; 0 is empty
    engine::Request loading;     // a photo on its way (photo_load)

private:
    void release_all();
    void make_turned_copies();
    // The photo as the display angle shows it, stretched over the W x H screen.
    void draw_photo(platform::Canvas& canvas, double W, double H) const;
};

}  // namespace quillo::visual
