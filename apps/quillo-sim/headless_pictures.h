// The headless backend's pictures as the SDL renderer reads them, so a screenshot shows the
// photos and turned copies the app holds (a size-known picture still draws as a placeholder).
#pragma once

#include <map>

#include "platform/headless/headless_platform.h"
#include "platform/sdl/render/picture_source.h"

namespace quillo::sim {

class HeadlessPictureSource final : public platform::sdl::PictureSource {
public:
    explicit HeadlessPictureSource(const platform::headless::HeadlessPlatform& platform) : platform_(platform) {}
    ~HeadlessPictureSource() override;
    HeadlessPictureSource(const HeadlessPictureSource&) = delete;
    HeadlessPictureSource& operator=(const HeadlessPictureSource&) = delete;

    // A surface over the picture's own pixels, made on first use and kept while this lives.
    SDL_Surface* picture_surface(int id) const override;
    bool picture_size(int id, int& w, int& h) const override { return platform_.pictures().picture_size(id, w, h); }

private:
    const platform::headless::HeadlessPlatform& platform_;
    mutable std::map<int, SDL_Surface*> surfaces_;
};

}  // namespace quillo::sim
