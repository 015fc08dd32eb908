// Art SVG rewritten before SDL_image's rasteriser (nanosvg) reads it, so the window draws what
// the art says, as a browser draws it, where that rasteriser reads it otherwise:
//   - a gradient in bounding-box units (no gradientUnits="userSpaceOnUse") with plain numbers
//     (x2="1"): the numbers are fractions of the shape's box, given to nanosvg as percentages;
//   - a gradient fill or stroke with fill-opacity / stroke-opacity, which nanosvg drops: the
//     shape gets a copy of the gradient with that opacity taken into every stop;
//   - a dashed circle, whose closing dash nanosvg draws as stray slivers: its dashes become
//     separate arcs of a path (the circle starts at 3 o'clock and runs clockwise, as in SVG).
// Anything else is left as it is.
#pragma once

#include <string>

namespace quillo::platform::sdl {

std::string rewrite_svg_for_rasteriser(const std::string& svg);

}  // namespace quillo::platform::sdl
