#include "shell/scale_kinds.h"

#include <cmath>

#include "shell/helpers.h"
#include "shell/rooms.h"

namespace quillo::shell {
namespace {

using Calibration = ScaleKind::Calibration;
using PageKeys = ScaleKind::PageKeys;

std::string factor_line(double factor) { return "Cal Factor: " + number_text(factor); }

// The fake scale is a showcase while allowfake is 0 (where the system has showcases): no word
// of randomising.
std::string fake_line(const AppState& s, bool showcase_fake) {
    if (showcase_fake && !s.allowfake) return "";
    return s.randomfake == 1 ? "Randomized Variation Enabled" : "Randomized Variation Disabled";
}

// Row order is page order: x 640, 1280, 1920. The last row's null rule means calibrated without a
// check, so test the pointer before calling it.
constexpr ScaleKind kKinds[] = {
    {"Digital", rooms::scalesroom, pages::kPage, 0, Calibration::on_main_page,
     [](const AppState& s) { return s.calfactor != 0; }, PageKeys::weighing,
     [](const AppState& s, bool) { return factor_line(s.calfactor); }},
    {"Visual", rooms::visualroom, 2 * pages::kPage, -1, Calibration::on_own_screen,
     [](const AppState& s) { return usable_factor(s.calibrated_visual); }, PageKeys::weighing,
     [](const AppState& s, bool) { return factor_line(s.calibrated_visual); }},
    {"Fake", rooms::fakeroom, 3 * pages::kPage, 1, Calibration::none, nullptr, PageKeys::stored_values,
     fake_line},
};

}  // namespace

// Infinity would pass the comparison, so the finite test is what rejects it; NaN fails both.
bool usable_factor(double factor) { return std::isfinite(factor) && factor > 0; }

std::span<const ScaleKind> scale_kinds() { return kKinds; }

const ScaleKind* find_scale_kind(std::string_view name) {
    for (const ScaleKind& k : kKinds)
        if (k.name == name) return &k;
    return nullptr;
}

const ScaleKind* scale_kind_of_room(std::string_view room) {
    for (const ScaleKind& k : kKinds)
        if (room == k.screen) return &k;
    return nullptr;
}

// The setting's fallback must name a row here, since the lookup's pointer is used directly.
const ScaleKind& default_scale_kind() { return *find_scale_kind(settings::scaletype.fallback); }

const ScaleKind& scale_kind_at_rest(int rest) {
    for (const ScaleKind& k : kKinds)
        if (k.selector_rest == rest) return k;
    return default_scale_kind();
}

}  // namespace quillo::shell
