// The desktop web view: the title it reads from a page, and the titles of the stand-in maker
// server's ad pages fetched for real over 127.0.0.1.
#include "platform/sdl/sdl_webview.h"

#include <gtest/gtest.h>

#include "maker_server_process.h"
#include "platform/text_fit.h"
#include "support/one_page_server.h"

namespace quillo::platform::sdl {
namespace {

TEST(HtmlTitle, ReadsTheFirstTitle) {
    struct Case {
        const char* page;
        const char* title;
    };
    const Case cases[] = {
        {"<html><head><title>Ruler [VMN132]</title></head></html>", "Ruler [VMN132]"},
        {"<HTML><TITLE lang='en'>\n  Tall &amp; wide\t[VMN132BIG] </TITLE>", "Tall & wide [VMN132BIG]"},
        {"<title>&lt;one&gt;</title><title>two</title>", "<one>"},
        {"<html><body>no title</body></html>", ""},
        {"<title>never closed", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(html_title(c.page), c.title) << c.page;
        EXPECT_EQ(html_title(std::string(c.page), platform::kMaxPageTitleBytes), c.title)
            << c.page << " (read in the page's own buffer)";
    }
}

TEST(HtmlTitle, KeepsABoundedPartOfAHugeTitle) {
    // A megabyte of two-byte letters after one blank: the cut falls inside a letter.
    std::string letters;
    while (letters.size() < (1 << 20)) letters += "\u00e9";
    const std::string title = html_title("<title>[VMN132] " + letters + "</title>");
    EXPECT_LE(title.size(), platform::kMaxPageTitleBytes);
    EXPECT_GE(title.size(), platform::kMaxPageTitleBytes - 1);
    EXPECT_EQ(title.rfind("[VMN132] \u00e9", 0), 0u);
    EXPECT_EQ(title.substr(title.size() - 2), "\u00e9") << "no letter is cut in two";
    EXPECT_EQ(html_title("<title>[VMN132] " + letters + "</title>", platform::kMaxPageTitleBytes), title)
        << "the title read in the page's own buffer is cut the same way";
    // Cut where a blank stands, the title does not end in one.
    std::string words;
    while (words.size() < (1 << 12)) words += "a ";
    const std::string cut = html_title("<title>" + words + "</title>");
    ASSERT_FALSE(cut.empty());
    EXPECT_NE(cut.back(), ' ');
}

// The stand-in reports a title up to the bound a page has, so a marker far into it still counts.
TEST(HtmlTitle, ReportsTheWholeTitleUpToItsBound) {
    const std::string page = "<title>" + std::string(2000, 'z') + " [VMN132BIG]</title>";
    const std::string whole = html_title(page, platform::kMaxReportedTitleBytes);
    EXPECT_EQ(whole.size(), 2012u);
    EXPECT_NE(whole.find("[VMN132BIG]"), std::string::npos);
    EXPECT_EQ(html_title(page), std::string(platform::kMaxPageTitleBytes, 'z')) << "the kept part is cut as before";
}

// The frame is drawn where the app put the web view: device pixels mapped onto the view.
TEST(DesktopWebViewFrame, DrawnOverTheFrameInViewCoordinates) {
    WebViewStandIn view;
    platform::FixedTextMetrics metrics;
    platform::Canvas canvas(metrics);
    view.create("http://127.0.0.1:9/unreachable", 33.75, 337.73, 1012.5, 843.75);
    view.show(false);
    view.draw(canvas, 1080, 1920, 0, 0, 0, 640, 1137);
    EXPECT_TRUE(canvas.ops().empty()) << "a hidden web view was drawn";
    view.show(true);
    view.draw(canvas, 1080, 1920, 0, 1280, 0, 640, 1137);
    ASSERT_FALSE(canvas.ops().empty());
    const platform::DrawOp& frame = canvas.ops().front();
    // The view stretches over the display: 640 / 1080 across, 1137 / 1920 down.
    EXPECT_NEAR(frame.x, 1280 + 20, 0.01);
    EXPECT_NEAR(frame.y, 337.73 * 1137 / 1920, 0.01);
    EXPECT_NEAR(frame.x2, 1280 + 620, 0.01);
    EXPECT_NEAR(frame.y2, (337.73 + 843.75) * 1137 / 1920, 0.01);
}

// A page whose title is one token of 900 KiB: the frame shows what it has room for, cut from the
// part of the title the app keeps, while the title reported keeps all of it for the markers.
TEST(DesktopWebViewFrame, AHugeTitleIsCutToWhatTheFrameHoldsBeforeItIsLaidOut) {
    const std::string token(900 * 1024, 'x');
    testing_support::OnePageServer server("<title>House ad [VMN132] " + token + "</title>");
    WebViewStandIn view;
    view.create(server.url(), 33.75, 337.73, 1012.5, 843.75);
    ASSERT_TRUE(ads::testing::pump_until([] {}, [&view] { return !view.loading(); })) << "the page never came";
    EXPECT_EQ(view.title().size(), 18 + token.size());
    platform::FixedTextMetrics metrics;
    platform::Canvas canvas(metrics);
    view.draw(canvas, 1080, 1920, 0, 0, 0, 640, 1137);
    ASSERT_EQ(canvas.ops().size(), 3u);
    const platform::DrawOp& text = canvas.ops()[2];
    const double box_w = canvas.ops()[0].x2 - canvas.ops()[0].x, box_h = canvas.ops()[0].y2 - canvas.ops()[0].y;
    const auto lines = platform::layout_lines(metrics, text.style.font, text.text, text.style.wrap_width);
    EXPECT_LE(lines.size() * metrics.line_height(text.style.font), box_h);
    for (const std::string& line : lines) EXPECT_LE(metrics.line_width(text.style.font, line), box_w) << line;
    EXPECT_LE(text.text.size(), platform::kMaxPageTitleBytes + lines.size() + platform::kCutMark.size());
    EXPECT_EQ(text.text.rfind("House ad [VMN132]#xxx", 0), 0u);
    EXPECT_TRUE(text.text.ends_with("x" + std::string(platform::kCutMark)));
}

class DesktopWebView : public ::testing::Test {
protected:
    ads::testing::MakerServerProcess server;
    WebViewStandIn view;

    void SetUp() override {
        if (!server.up()) GTEST_SKIP() << "python3 and tools/maker-server are needed";
    }
    std::string title_after_load() {
        ads::testing::pump_until([] {}, [this] { return !view.title().empty(); });
        return view.title();
    }
};

TEST_F(DesktopWebView, ReportsTheTitleOfEachPageItIsPointedAt) {
    view.create(server.base() + "/php/getlink.php?API=33&ind=1&pr=apsa_ql&rid=7", 34, 338, 1012, 844);
    EXPECT_EQ(view.title(), "") << "no title before the page has come";
    EXPECT_EQ(title_after_load(), "Quillo house ad 1 [VMN132]");
    view.navigate(server.base() + "/php/getlink.php?API=33&ind=2&pr=apsa_ql&rnd=9");
    EXPECT_EQ(title_after_load(), "Quillo house ad 2 [VMN132BIG]");
    view.reload();
    EXPECT_EQ(view.state().reloads, 1);
    EXPECT_EQ(title_after_load(), "Quillo house ad 2 [VMN132BIG]");
    view.destroy();
    EXPECT_EQ(view.title(), "") << "a destroyed view has no page";
    EXPECT_TRUE(server.saw_request("GET /php/getlink.php?API=33&ind=2&pr=apsa_ql&rnd=9"));
}

TEST_F(DesktopWebView, AMissingPageHasNoTitle) {
    view.create(server.base() + "/no/such/page", 0, 0, 100, 100);
    ASSERT_TRUE(ads::testing::pump_until([] {}, [this] { return !view.loading(); })) << "the page never came";
    EXPECT_EQ(view.title(), "");
}

}  // namespace
}  // namespace quillo::platform::sdl
