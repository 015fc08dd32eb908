// The settings file and the shown numbers use a point whatever locale the process runs in: a
// host that set a comma locale must not turn a stored 2.5 into "2,5", nor read "2.5" as 2.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/helpers.h"
#include "shell/profile.h"
#include "support/comma_locale.h"

namespace quillo::shell {
namespace {

using CommaLocale = testing_support::CommaLocale;

TEST_F(CommaLocale, SettingsNumbersAreWrittenAndReadWithAPoint) {
    EXPECT_EQ(real_to_text(2.5), "2.5");
    EXPECT_EQ(real_to_text(0.1), "0.1");
    EXPECT_EQ(number_text(2.5), "2.50");
    EXPECT_EQ(text_number("2.5kg"), 2.5);
    EXPECT_EQ(real2("13.1"), 13.1);
    EXPECT_EQ(number_from_text(" 0.25 "), std::optional<double>(0.25));
}

}  // namespace
}  // namespace quillo::shell
