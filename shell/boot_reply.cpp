#include "shell/boot_reply.h"

namespace quillo::shell {

BootReply read_boot_reply(std::string_view reply) {
    auto has = [reply](std::string_view word) { return reply.find(word) != std::string_view::npos; };
    if (has("Error")) return {.error = true};
    return {.usevideoads = has("usevids"), .usecookies = has("cookieson")};
}

}  // namespace quillo::shell
