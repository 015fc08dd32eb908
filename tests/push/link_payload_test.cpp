// Which payloads are links, and which addresses the app lets the browser open.
#include <gtest/gtest.h>

#include "push/link_payload.h"

namespace quillo::push {
namespace {

using Kind = LinkPayload::Kind;

// "http" and "://" are looked for in the payload as a whole, caption included, and need not stand
// together. A bar then decides between bare and captioned.
TEST(LinkPayload, ALinkNeedsHttpAndTheSchemeMarkAndSplitsAtTheBars) {
    struct Case {
        const char* payload;
        Kind kind;
        // Empty for a bare link and also for a payload that begins with a bar, so only the kind
        // tells the two apart.
        const char* caption;
        const char* address;
    };
    const Case cases[] = {
        {"https://quillo.example/news", Kind::bare, "", "https://quillo.example/news"},
        {"New scales|https://quillo.example/new", Kind::captioned, "New scales", "https://quillo.example/new"},
        {"Sale|http://quillo.example/sale|campaign 7|x", Kind::captioned, "Sale", "http://quillo.example/sale"},
        {"|http://a.example", Kind::captioned, "", "http://a.example"},
        {"http and :// in the caption|www.example.com", Kind::captioned, "http and :// in the caption", "www.example.com"},
        {"hello there", Kind::none, "", ""},
        {"http without the mark", Kind::none, "", ""},
        {"ftp://files.example", Kind::none, "", ""},
        {"", Kind::none, "", ""},
        // Blanks and line breaks at the payload's ends are no part of it.
        {"https://quillo.example/news\n", Kind::bare, "", "https://quillo.example/news"},
        {" \t https://quillo.example/news \r\n", Kind::bare, "", "https://quillo.example/news"},
        {"News|https://quillo.example/news\r\n", Kind::captioned, "News", "https://quillo.example/news"},
    };
    for (const Case& c : cases) {
        // Blanks are trimmed here, at the payload's ends, and not by is_web_address, which refuses
        // an address with a blank at either end.
        const LinkPayload link = read_link_payload(c.payload);
        EXPECT_EQ(link.kind, c.kind) << c.payload;
        EXPECT_EQ(link.caption, c.caption) << c.payload;
        EXPECT_EQ(link.address, c.address) << c.payload;
    }
}

TEST(LinkPayload, TheQuestionNamesTheCaption) {
    EXPECT_EQ(link_question("New scales"), "Notification: Open Link to New scales?");
}

TEST(LinkPayload, OnlyPlainWebAddressesOpen) {
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"http://quillo.example/", true},
        {"https://quillo.example/a?b=c#d", true},
        {"HTTPS://QUILLO.EXAMPLE/", true},
        {"hTtP://quillo.example", true},
        {"https://quillo.example/caf\xc3\xa9", true},
        {"javascript:alert('http://x')", false},
        {"JavaScript://%0aalert(1)//http", false},
        {"file:///sdcard/http.html", false},
        {"intent://scan/#Intent;scheme=http;package=com.example;end", false},
        {"data:text/html,<script>location='http://x'</script>", false},
        {"http://quillo.example/a b", false},
        {" http://quillo.example/", false},
        {"http://quillo.example/\tx", false},
        {"https://quillo.example/\n", false},
        {"https://quillo.example/\r", false},
        {"http://quillo.example/\x7f", false},
        {"http:/quillo.example", false},
        {"httpx://quillo.example", false},
        {"www.quillo.example", false},
        // Blanks, controls and invisible marks beyond ASCII.
        {"https://quillo.example/\xc2\x85x", false},       // U+0085 next line
        {"https://quillo.example/\xc2\xa0x", false},       // U+00A0 no-break space
        {"https://quillo.example/\xe2\x80\xa8x", false},   // U+2028 line separator
        {"https://quillo.example/\xe2\x80\x8bx", false},   // U+200B zero-width space
        {"https://quillo.example/\xe2\x80\xaex", false},   // U+202E right-to-left override
        {"https://quillo.example/\xe3\x80\x80x", false},   // U+3000 ideographic space
        {"https://quillo.example/\xef\xbb\xbfx", false},   // U+FEFF
        {"https://quillo.example/\xc2", false},            // cut short
        {"https://quillo.example/\xc0\xa0", false},        // an overlong blank
        {"https://quillo.example/\xff", false},
        {"https://quillo.example/\xf0\x9f\x98\x80", true},  // a picture character is no blank
        {"", false},
    };
    // The quotes in the message make a blank at either end visible.
    for (const Case& c : cases) EXPECT_EQ(is_web_address(c.address), c.opens) << '"' << c.address << '"';
}

}  // namespace
}  // namespace quillo::push
