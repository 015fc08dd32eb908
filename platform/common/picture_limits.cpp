#include "platform/common/picture_limits.h"

#include <algorithm>

#include "platform/pictures.h"
#include "platform/view.h"

namespace quillo::platform::common {
namespace {

bool size_within(long w, long h, const PictureLimits& limits) {
    return w <= limits.max_side && h <= limits.max_side &&
           static_cast<std::int64_t>(w) * static_cast<std::int64_t>(h) <= limits.max_pixels;
}

}  // namespace

PixelSize fitted_size(int w, int h, int box_w, int box_h) {
    if (w <= box_w && h <= box_h) return {w, h};
    // Compare w/box_w with h/box_h without rounding: the side that overflows more decides.
    if (static_cast<std::int64_t>(w) * box_h >= static_cast<std::int64_t>(h) * box_w) {
        const auto fh = static_cast<int>(static_cast<std::int64_t>(h) * box_w / w);
        return {box_w, std::max(1, fh)};
    }
    const auto fw = static_cast<int>(static_cast<std::int64_t>(w) * box_h / h);
    return {std::max(1, fw), box_h};
}

PictureLimits download_limits() { return {4096, std::int64_t{4096} * 4096, 100, 2000, {kViewWidth, kViewHeight}}; }

PictureLimits photo_limits() { return {16384, kMaxPhotoPixels, 100, 5000, {kPhotoSide, kPhotoSide}}; }

bool within_limits(const PictureSurvey& survey, const PictureLimits& limits) {
    return size_within(survey.header.width, survey.header.height, limits) && survey.scans <= limits.max_scans;
}

PicturePlan plan_surveyed(PictureSurvey survey, const PictureLimits& limits) {
    if (!size_within(survey.header.width, survey.header.height, limits))
        return {PicturePlan::Verdict::too_large, std::move(survey), {}};
    if (!within_limits(survey, limits)) return {};
    const int w = static_cast<int>(survey.header.width), h = static_cast<int>(survey.header.height);
    const PixelSize kept = limits.fit.w > 0 && limits.fit.h > 0 ? fitted_size(w, h, limits.fit.w, limits.fit.h) : PixelSize{w, h};
    return {PicturePlan::Verdict::decode, std::move(survey), kept};
}

PicturePlan plan_picture(std::string_view bytes, const PictureLimits& limits) {
    auto survey = survey_picture(bytes);
    if (!survey) return {};
    return plan_surveyed(std::move(*survey), limits);
}

}  // namespace quillo::platform::common
