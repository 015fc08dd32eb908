// The browser's screen is a stack of canvases, each a band of rows, because the compositor takes
// a changed canvas whole: a repaint that touches a few rows sends only the bands holding them.
// A frame's repaint is planned here band by band: which canvas pixels of each band are painted
// again (the damaged view boxes rounded out to whole pixels, cut at the band's edges) and, in
// view coordinates, what an op must meet to be drawn into that band.
//
//   auto plan = plan_band_paints(fit, edges, whole ? nullptr : &damage.rects());
//   for (const BandPaint& b : plan) { ground b.parts; draw each op whose box reaches(b, box) }
#pragma once

#include <vector>

#include "platform/common/frame_damage.h"

namespace quillo::platform::common {

// Canvas pixels: columns [x, x + w), rows [y, y + h).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where the view lies on the screen: its box in canvas pixels, and canvas pixels per view pixel.
struct ScreenFit {
    PixelRect box;
    double scale = 1;
};

struct BandPaint {
    int band = 0;
    bool whole = false;            // a whole frame: the band is painted from edge to edge
    std::vector<PixelRect> parts;  // the view's pixels painted again in this band (screen rows)
    std::vector<ViewRect> reach;   // the same in view coordinates: ops that meet none stay undrawn
};

// `edges`: band i holds the screen rows [edges[i], edges[i + 1]). `boxes`: the damaged view boxes,
// or null for a whole frame (every band, the view as one box). Bands nothing reaches are left out.
std::vector<BandPaint> plan_band_paints(const ScreenFit& fit, const std::vector<int>& edges,
                                        const std::vector<ViewRect>* boxes);

// Whether an op with this view box can change a pixel the band paints again.
bool reaches(const BandPaint& band, const ViewRect& op_box);

// The smallest rectangle holding every part the plan paints (empty for none).
PixelRect bounds_of(const std::vector<BandPaint>& plan);
// The plan's parts as one paint (of its first band's index), for a canvas that holds them all.
BandPaint as_one(const std::vector<BandPaint>& plan);

}  // namespace quillo::platform::common
