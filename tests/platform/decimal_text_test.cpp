// Numbers read and written by the backends with a point whatever locale the process runs in.
#include "platform/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/common/dialog_overlay.h"
#include "support/comma_locale.h"

namespace quillo::platform {
namespace {

using CommaLocale = testing_support::CommaLocale;

TEST_F(CommaLocale, DecimalsKeepThePoint) {
    EXPECT_EQ(write_decimal("%.15g", 1234.5), "1234.5");
    EXPECT_EQ(write_fixed(2.125, 2), "2.12");
    const DecimalRead r = read_decimal("2.75 kg");
    EXPECT_EQ(r.value, 2.75);
    EXPECT_EQ(r.length, 4u);
    double entry = 0;
    ASSERT_TRUE(common::parse_entry_number("3.5", entry));
    EXPECT_EQ(entry, 3.5);
}

TEST(DecimalText, ANumberBeyondADoubleIsSaidToBeOutOfRange) {
    const DecimalRead huge = read_decimal("1e999");
    EXPECT_TRUE(huge.out_of_range);
    EXPECT_TRUE(std::isinf(huge.value));
    EXPECT_FALSE(read_decimal("1e300").out_of_range);
    EXPECT_EQ(read_decimal("abc").length, 0u);
}

}  // namespace
}  // namespace quillo::platform
