#include "shell/boot_reply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillo::shell {
namespace {

TEST(BootReply, ErrorWinsAndTheWordsCountAnywhere) {
    const std::vector<std::pair<std::string, BootReply>> cases = {
        {"", {}},
        {"usevids|cookieson", {.usevideoads = true, .usecookies = true}},
        {"xxusevidsxx", {.usevideoads = true}},
        {"cookieson", {.usecookies = true}},
        {"Error usevids cookieson", {.error = true}},
        {"usevids\nServer Error", {.error = true}},
        {"error usevids", {.usevideoads = true}},
        {"USEVIDS COOKIESON", {}},
        {std::string("use\0vids", 8), {}},
    };
    for (const auto& [reply, want] : cases) EXPECT_EQ(read_boot_reply(reply), want) << testing::PrintToString(reply);
}

}  // namespace
}  // namespace quillo::shell
