#include "platform/common/screen_bands.h"

#include <algorithm>
#include <cmath>

namespace quillo::platform::common {
namespace {

// Whole canvas pixels, rounded outwards, so a clip's edges are sharp and each pixel inside is
// painted exactly as a whole frame paints it; never beyond the view's box.
PixelRect pixels_of(const ScreenFit& fit, const ViewRect& r) {
    const PixelRect& b = fit.box;
    const int l = std::max(b.x, static_cast<int>(std::floor(b.x + r.l * fit.scale)));
    const int t = std::max(b.y, static_cast<int>(std::floor(b.y + r.t * fit.scale)));
    const int rr = std::min(b.x + b.w, static_cast<int>(std::ceil(b.x + r.r * fit.scale)));
    const int bb = std::min(b.y + b.h, static_cast<int>(std::ceil(b.y + r.b * fit.scale)));
    return {l, t, rr - l, bb - t};
}

// The view box a part of the screen shows (its exact preimage).
ViewRect view_of(const ScreenFit& fit, const PixelRect& p) {
    const double k = fit.scale > 0 ? fit.scale : 1;
    return {(p.x - fit.box.x) / k, (p.y - fit.box.y) / k, (p.x + p.w - fit.box.x) / k, (p.y + p.h - fit.box.y) / k};
}

PixelRect rows_of(const PixelRect& p, int top, int bottom) {
    const int t = std::max(p.y, top), b = std::min(p.y + p.h, bottom);
    return {p.x, t, p.w, b - t};
}

}  // namespace

std::vector<BandPaint> plan_band_paints(const ScreenFit& fit, const std::vector<int>& edges,
                                        const std::vector<ViewRect>* boxes) {
    std::vector<PixelRect> damaged;
    if (!boxes) {
        damaged.push_back(fit.box);
    } else {
        for (const ViewRect& r : *boxes)
            if (PixelRect p = pixels_of(fit, r); !p.empty()) damaged.push_back(p);
    }
    std::vector<BandPaint> plan;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        BandPaint band;
        band.band = static_cast<int>(i);
        band.whole = boxes == nullptr;
        for (const PixelRect& p : damaged)
            if (PixelRect part = rows_of(p, edges[i], edges[i + 1]); !part.empty()) {
                band.parts.push_back(part);
                band.reach.push_back(view_of(fit, part));
            }
        if (band.whole || !band.parts.empty()) plan.push_back(std::move(band));
    }
    return plan;
}

bool reaches(const BandPaint& band, const ViewRect& op_box) {
    return std::any_of(band.reach.begin(), band.reach.end(), [&](const ViewRect& r) { return r.meets(op_box); });
}

PixelRect bounds_of(const std::vector<BandPaint>& plan) {
    int l = 0, t = 0, r = 0, b = 0;
    bool any = false;
    for (const BandPaint& band : plan)
        for (const PixelRect& p : band.parts) {
            if (p.empty()) continue;
            l = any ? std::min(l, p.x) : p.x, t = any ? std::min(t, p.y) : p.y;
            r = any ? std::max(r, p.x + p.w) : p.x + p.w, b = any ? std::max(b, p.y + p.h) : p.y + p.h;
            any = true;
        }
    return {l, t, r - l, b - t};
}

BandPaint as_one(const std::vector<BandPaint>& plan) {
    BandPaint one;
    if (!plan.empty()) one.band = plan.front().band;
    for (const BandPaint& band : plan) {
        one.parts.insert(one.parts.end(), band.parts.begin(), band.parts.end());
        one.reach.insert(one.reach.end(), band.reach.begin(), band.reach.end());
    }
    return one;
}

}  // namespace quillo::platform::common
