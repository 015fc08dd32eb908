// A frame written to a PNG file without any display: the same FrameRenderer as the window,
// drawing with SDL's software renderer onto a view-wide (kViewWidth) ARGB surface.
//
//   bool save_screenshot(const FrameScene& scene, const std::string& png_path,
//                        const PictureSource* pictures = nullptr);
//     The PNG is kViewWidth x round(scene.view_h) pixels (one pixel per room pixel: view_w is taken
//     as kViewWidth). Needs no video subsystem. False when the surface or the file cannot be made.
//   SDL_Surface* render_to_surface(const FrameScene&, const PictureSource*);
//     The same picture as a new ARGB8888 surface (the caller frees it), for comparisons.
#pragma once

#include <string>

#include "platform/sdl/render/frame_renderer.h"

namespace quillo::platform::sdl {

SDL_Surface* render_to_surface(const FrameScene& scene, const PictureSource* pictures = nullptr);
bool save_screenshot(const FrameScene& scene, const std::string& png_path, const PictureSource* pictures = nullptr);

}  // namespace quillo::platform::sdl
