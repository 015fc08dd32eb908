#include "platform/platform.h"

namespace quillo::platform {

const char* os_name(Os os) {
    switch (os) {
        case Os::android: return "android";
        case Os::ios: return "ios";
        case Os::windows: return "windows";
        case Os::winphone: return "winphone";
    }
    return "android";
}

std::optional<Os> os_from_name(std::string_view name) {
    for (Os os : {Os::android, Os::ios, Os::windows, Os::winphone})
        if (name == os_name(os)) return os;
    return std::nullopt;
}

}  // namespace quillo::platform
