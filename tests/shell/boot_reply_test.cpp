/*
 * Feeds reply texts to read_boot_reply and compares the whole result, so a flag set by mistake
 * fails as well as a missing one.
 */
#include "shell/boot_reply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillo::shell {
namespace {

// Case matters: "Error" drops both flags, while "error" is ignored and usevids still counts.
TEST(BootReply, ErrorWinsAndTheWordsCountAnywhere) {
    const std::vector<std::pair<std::string, BootReply>> cases = {
        {"", {}},
        {"usevids|cookieson", {.usevideoads = 1, .usecookies = 1}},
        {"xxusevidsxx", {.usevideoads = 1}},
        {"cookieson", {.usecookies = 1}},
        {"Error usevids cookieson", {.error = true}},
        {"usevids\nServer Error", {.error = true}},
        {"error usevids", {.usevideoads = 1}},
        {"USEVIDS COOKIESON", {}},
        {std::string("use\0vids", 8), {}},
    };
    for (const auto& [reply, want] : cases) EXPECT_EQ(read_boot_reply(reply), want) << testing::PrintToString(reply);
}

}  // namespace
}  // namespace quillo::shell
