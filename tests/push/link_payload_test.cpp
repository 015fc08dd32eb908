// Which payloads are links, and which addresses the app lets the browser open.
#include <gtest/gtest.h>

#include "push/link_payload.h"

namespace quillo::push {
namespace {

using Kind = LinkPayload::Kind;

TEST(LinkPayload, ALinkNeedsHttpAndTheSchemeMarkAndSplitsAtTheBars) {
    struct Case {
        const char* payload;
        Kind kind;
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
    };
    for (const Case& c : cases) {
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
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_web_address(c.address), c.opens) << '"' << c.address << '"';
}

}  // namespace
}  // namespace quillo::push
