// What the maker's server's answer to the boot screen's ads-configuration request says: a text
// holding "Error" is an error shown to the user as it stands; otherwise the words "usevids" and
// "cookieson", anywhere in it, switch video ads and ad cookies on.
#pragma once

#include <string_view>

namespace quillo::shell {

struct BootReply {
    bool error = false;
    bool usevideoads = false;
    bool usecookies = false;
    friend bool operator==(const BootReply&, const BootReply&) = default;
};

BootReply read_boot_reply(std::string_view reply);

}  // namespace quillo::shell
