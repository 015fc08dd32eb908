// Where touches may put the visual scale's marks: the clamps of a drag, which keep each view's
// marks in order, and the one-pixel step of a tap, which only keeps a mark off the screen's
// top and bottom 100 pixels.
#pragma once

namespace quillo::visual {

// Which mark touches move; the numbers are the `selected` field's.
enum class Mark { none = 0, bottom = 1, top = 2, line = 3 };

// One view's three marks (screen y, growing downward).
struct ViewMarks {
    double* top;
    double* line;
    double* base;
    double* of(Mark m) const;  // nullptr for Mark::none
};

// A drag of `mark` to the finger's y on a screen `height` pixels high: the bottom reference
// point between line + 20 and height - 40, the top one between 50 and line - 20, the line
// between top + 5 and base - 5.
double dragged_to(Mark mark, double finger_y, const ViewMarks& view, double height);

// A tap released at `release_y` moves a mark at `mark_y` one pixel toward it: up only while
// the mark is below y 100, down only while it is above height - 100.
double tapped_to(double mark_y, double release_y, double height);

}  // namespace quillo::visual
