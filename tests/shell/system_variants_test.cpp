#include "shell/system_variants.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quillo::shell {
namespace {

// A system without a row of its own would run as another one.
TEST(SystemVariants, EveryNamedSystemHasItsOwnRow) {
    int named = 0;
    for (int i = 0; i <= UINT8_MAX; ++i) {
        const auto os = static_cast<platform::Os>(i);
        if (platform::os_from_name(platform::os_name(os)) != os) continue;
        ++named;
        EXPECT_EQ(system_variant(os).os, os) << platform::os_name(os);
    }
    EXPECT_EQ(static_cast<std::size_t>(named), system_variants().size());
}

}  // namespace
}  // namespace quillo::shell
