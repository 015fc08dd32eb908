// How a reading or a value is kept inside the box it is drawn in: the usual type while it fits,
// then the smaller type, then that type drawn smaller in steps down to a floor that is still
// readable, and past the floor the text cut at its end, marked with "..". Every readout and
// field uses these, so a long number never runs over an edge nor shrinks into a smear.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace quillo::shell {

// The smallest share of its type a text is drawn at before it is cut.
inline constexpr double kSmallestTextScale = 0.5;

struct FittedText {
    std::string text;           // as given, or cut with ".." past the floor
    platform::Font font;        // the usual or the smaller type
    double scale = 1;           // for both xscale and yscale
    bool smaller_type = false;  // the smaller type is used (a readout sets it lower)
};

// Fits `text` into `width`: `usual` while its width is at most `usual_max_width` (a readout's own
// rule; pass `width` when it has none), else `smaller` (which may be `usual` itself) at the
// largest scale of 1, 0.9, ... down to kSmallestTextScale that fits, else cut to fit at the floor.
FittedText fit_text(const platform::Canvas& canvas, std::string_view text, double width, platform::Font usual,
                    double usual_max_width, platform::Font smaller);

// Draws a fitted text with `style`, whose font and scale it sets.
void draw_fitted(platform::Canvas& canvas, double x, double y, const FittedText& fitted, platform::TextStyle style);

// The text when it fits `width` in `font` drawn at `scale`; else its longest start (whole code
// points) followed by ".." that fits. Every line of a "#"-broken text is cut on its own.
std::string cut_to_width(const platform::Canvas& canvas, platform::Font font, std::string_view text, double width,
                         double scale = 1);

}  // namespace quillo::shell
