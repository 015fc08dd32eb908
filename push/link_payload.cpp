#include "push/link_payload.h"

#include <algorithm>
#include <cctype>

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

bool blank_or_control(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
}

}  // namespace

LinkPayload read_link_payload(std::string_view payload) {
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
    return (starts_with_any_case(address, "http://") || starts_with_any_case(address, "https://")) &&
           std::none_of(address.begin(), address.end(), blank_or_control);
}

}  // namespace quillo::push
