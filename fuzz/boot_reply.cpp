// The boot screen's rules on any server reply and any device texts: the reply's words set the
// ad flags, an error sets neither, and the device's version texts read as numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "shell/boot_reply.h"
#include "shell/helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    const auto has = [reply](std::string_view word) { return reply.find(word) != std::string_view::npos; };

    const quillo::shell::BootReply rules = quillo::shell::read_boot_reply(reply);
    FUZZ_CHECK(rules.error == has("Error"));
    FUZZ_CHECK(rules.usevideoads == (!rules.error && has("usevids")));
    FUZZ_CHECK(rules.usecookies == (!rules.error && has("cookieson")));

    // The Android release and version texts, as boot reads them.
    const double release = quillo::shell::real2(reply);
    FUZZ_CHECK(!std::isnan(release));
    if (reply.find_first_of("0123456789") == std::string_view::npos) FUZZ_CHECK(release == 0);
    return 0;
}
