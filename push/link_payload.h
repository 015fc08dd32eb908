// How a push notification's payload is read: which link it asks to open, with or without a
// question first, and which addresses the app hands to the browser at all.
#pragma once

#include <string>
#include <string_view>

namespace quillo::push {

struct LinkPayload {
    enum class Kind { none, bare, captioned };
    Kind kind = Kind::none;
    std::string caption;  // captioned: the text before the first "|"
    std::string address;  // bare: the payload itself; captioned: the text after the first "|", up to a second
};

// A payload is a link only when it holds both "http" and "://" somewhere; without a "|" it is a
// bare address, with one a caption and an address (fields after a second "|" are ignored).
// Blanks and line breaks at the payload's ends are no part of it.
LinkPayload read_link_payload(std::string_view payload);

// The question that a captioned link asks before it opens.
std::string link_question(std::string_view caption);

// True for an address that may be opened: it begins with "http://" or "https://" in any letter
// case, is well-formed UTF-8 and holds no blank, control or invisible format character, ASCII
// or other (U+0085, U+00A0, U+2028, U+200B, ...). A payload comes from outside, and a browser
// given a javascript:, file:, intent: or data: address would run or show what it names.
bool is_web_address(std::string_view address);

}  // namespace quillo::push
