#include "push/link_payload.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "shell/helpers.h"

namespace quillo::push {
namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool starts_with_any_case(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::tolower(static_cast<unsigned char>(t));
           });
}

// Blanks, controls and invisible format marks anywhere in Unicode: a browser drops or
// rewrites some of them, so an address holding one need not be the address it looks like.
bool blank_or_control(char32_t c) {
    return c <= 0x20 || (c >= 0x7f && c <= 0xa0) || c == 0xad || c == 0x034f || c == 0x061c || c == 0x115f ||
           c == 0x1160 || c == 0x1680 || c == 0x180e || (c >= 0x2000 && c <= 0x200f) ||
           (c >= 0x2028 && c <= 0x202f) || (c >= 0x205f && c <= 0x206f) || c == 0x3000 || c == 0x3164 ||
           c == 0xfeff || (c >= 0xfff9 && c <= 0xfffb) || (c >= 0xe0000 && c <= 0xe007f);
}

// The code points of a UTF-8 text; nullopt when it is not well-formed UTF-8.
std::optional<std::vector<char32_t>> code_points(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead >= 0xc2 && lead < 0xe0 ? 1 : lead >= 0xe0 && lead < 0xf0 ? 2
                        : lead >= 0xf0 && lead < 0xf5 ? 3 : -1;
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
        char32_t c = extra == 0 ? lead : lead & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if (!platform::is_utf8_continuation(static_cast<char>(next))) return std::nullopt;
            c = (c << 6) | (next & 0x3f);
        }
        // Overlong forms, surrogates and values past the last code point are no characters.
        constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (c < kLeast[extra] || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff) return std::nullopt;
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The blanks and line breaks that a sender's tooling leaves at a payload's ends.
std::string_view trim_ends(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

LinkPayload read_link_payload(std::string_view payload) {
    payload = trim_ends(payload);
    LinkPayload link;
    if (!contains(payload, "http") || !contains(payload, "://")) return link;
    if (!contains(payload, "|")) {
        link.kind = LinkPayload::Kind::bare;
        link.address = payload;
        return link;
    }
    link.kind = LinkPayload::Kind::captioned;
    link.caption = shell::string_split_get(payload, '|', 1);
    link.address = shell::string_split_get(payload, '|', 2);
    return link;
}

std::string link_question(std::string_view caption) {
    return "Notification: Open Link to " + std::string(caption) + "?";
}

bool is_web_address(std::string_view address) {
    if (!starts_with_any_case(address, "http://") && !starts_with_any_case(address, "https://")) return false;
    const std::optional<std::vector<char32_t>> characters = code_points(address);
    return characters && std::none_of(characters->begin(), characters->end(), blank_or_control);
}

}  // namespace quillo::push
