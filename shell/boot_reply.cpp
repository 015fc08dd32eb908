/*
 * Turns the reply into flags by case-sensitive substring search; "Error" outranks both switches
 * and leaves them at 0.
 */
#include "shell/boot_reply.h"

namespace quillo::shell {

BootReply read_boot_reply(std::string_view reply) {
    auto has = [reply](std::string_view word) { return reply.find(word) != std::string_view::npos; };
    if (has("Error")) return {.error = true};
    return {.usevideoads = has("usevids") ? 1 : 0, .usecookies = has("cookieson") ? 1 : 0};
}

}  // namespace quillo::shell
