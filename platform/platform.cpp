#include "platform/platform.h"
#include "platform/utf8.h"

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
    // Compares with os_name(), so both directions share one set of names; a new Os value must also
    // join this list to be found.
    for (Os os : {Os::android, Os::ios, Os::windows, Os::winphone})
        if (name == os_name(os)) return os;
    return std::nullopt;
}

std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return text;
    // text[n] is the first byte left out. For "a" plus a two-byte letter cut at 2, text[2] is a
    // continuation byte, so n drops to 1 and "a" remains.
    std::size_t n = max_bytes;
    while (n > 0 && is_utf8_continuation(text[n])) --n;
    return text.substr(0, n);
}

KeptText Storage::read_kept_file(const std::string& path, std::size_t max_bytes) {
    KeptText out;
    if (auto text = read_file(path)) {
        const bool fits = text->size() <= max_bytes;
        out.standing = fits ? KeptText::Standing::usable : KeptText::Standing::refused;
        if (fits) out.text = std::move(*text);
    }
    return out;
}

StoreOutcome Storage::write_kept_file(const std::string& path, const std::string& content) {
    return write_file(path, content) ? StoreOutcome::stored : StoreOutcome::failed;
}

}  // namespace quillo::platform
