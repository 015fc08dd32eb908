#include "shell/system_variants.h"

namespace quillo::shell {
namespace {

using Os = platform::Os;
using Photo = SystemVariant::Photo;

// os, photo, web-view ads, vibrates, own exit, showcase fake, hides random box, system banner,
// fills view, banner stays while calibrating, selector line frame
constexpr SystemVariant kVariants[] = {
    {Os::android, Photo::camera, true, true, true, true, true, false, true, true, 0},
    {Os::ios, Photo::none, false, false, false, false, false, false, true, false, 1},
    {Os::windows, Photo::stand_in, false, false, false, false, false, false, false, false, 1},
    {Os::winphone, Photo::none, false, false, false, false, false, true, false, false, 1},
};

}  // namespace

std::span<const SystemVariant> system_variants() { return kVariants; }

const SystemVariant& system_variant(platform::Os os) {
    for (const SystemVariant& v : kVariants)
        if (v.os == os) return v;
    return kVariants[0];
}

}  // namespace quillo::shell
