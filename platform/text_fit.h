// How a text is kept within a width or a box: the longest start of a line that fits (whole code
// points), a line cut with ".." past its end, and a text laid out for a box, a word wider than
// the box broken where the line is full and no more lines than the box's height holds. The app's
// readouts and fields and the backends' own frames cut the same way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace quillo::platform {

// What a cut text ends in.
inline constexpr std::string_view kCutMark = "..";

// The length in bytes of the longest start of `line` (whole code points) that, with `mark` after
// it, is at most `width` wide in `font` drawn at `scale`: all of it when it fits so; else at
// most all but its last code point, and 0 when not even one fits. Widths grow with length.
std::size_t fitting_start(const TextMetrics& m, Font font, std::string_view line, double width,
                          std::string_view mark = {}, double scale = 1);

// `line` when it fits `width` in `font` drawn at `scale`; else its longest start followed by
// kCutMark that fits (the mark alone when none does).
std::string cut_line_to_width(const TextMetrics& m, Font font, std::string_view line, double width, double scale = 1);

// The lines a box of width x height shows of `text` in `font`: laid out as layout_lines() lays
// it out ("#" breaks, words wrap at the width), a word wider than the box broken where the line
// is full, and as many lines as the height holds (at least one); when the text goes on past
// them, the last line ends in kCutMark. The work grows with the text: cut a text from outside
// to a bound first.
std::vector<std::string> lines_in_box(const TextMetrics& m, Font font, std::string_view text, double width,
                                      double height);

}  // namespace quillo::platform
