// A push notification's payload, whatever the service hands over: what it reads as, and which
// addresses may ever reach the browser.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "push/link_payload.h"

namespace {

bool starts_nocase(std::string_view text, std::string_view head) {
    if (text.size() < head.size()) return false;
    for (std::size_t i = 0; i < head.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != head[i]) return false;
    return true;
}

// The payload without the blanks and line breaks a sender's tooling leaves at its ends.
std::string_view without_end_blanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view payload(reinterpret_cast<const char*>(data), size);
    using quillo::push::LinkPayload;
    const LinkPayload link = quillo::push::read_link_payload(payload);
    const bool linkish = payload.find("http") != std::string_view::npos && payload.find("://") != std::string_view::npos;
    FUZZ_CHECK((link.kind != LinkPayload::Kind::none) == linkish);
    if (link.kind == LinkPayload::Kind::bare) FUZZ_CHECK(link.address == without_end_blanks(payload));
    if (link.kind == LinkPayload::Kind::captioned) {
        FUZZ_CHECK(link.caption.find('|') == std::string::npos);
        FUZZ_CHECK(link.address.find('|') == std::string::npos);
    }

    // Only a plain web address may open, bare or after a yes.
    for (std::string_view address : {payload, std::string_view(link.address)}) {
        if (!quillo::push::is_web_address(address)) continue;
        FUZZ_CHECK(starts_nocase(address, "http://") || starts_nocase(address, "https://"));
        for (char c : address) FUZZ_CHECK(static_cast<unsigned char>(c) > 0x20 && c != 0x7F);
    }
    return 0;
}
