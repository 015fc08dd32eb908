// The push handler on a screen of its own: what each run of push-service reports and answers
// leaves in the state, the settings file, the dialogs asked and the pages opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "push/push.h"
#include "push/push_receiver.h"
#include "shell/profile.h"
#include "support/app_stage.h"

namespace quillo::push {
namespace {

using platform::PushReport;
using platform::DialogKind;
using platform::headless::OpenDialog;

enum class Do { registration, failure, failed_registration, payload, non_text, yes, no, close_message };
struct Step {
    Do what;
    std::string text;  // the report's id, error text or payload
    int question = 0;  // yes, no: which of the questions asked so far (0 is the first)
};

class PushHandler : public testing_support::AppStage {
public:
    PushHandler() {
        engine.register_room("room0", [this](engine::Engine&) { create_pushob(app); });
        engine.start("room0");
    }

    void run(const Step& step) {
        using K = PushReport::Kind;
        platform::Handle id = platform::kNoHandle;
        platform::AnswerBody r;
        switch (step.what) {
            case Do::registration: r = PushReport{K::registered, step.text}; break;
            case Do::failure:
            case Do::failed_registration: r = PushReport{K::failed, step.text}; break;
            case Do::payload: r = PushReport{K::payload, step.text}; break;
            case Do::non_text: r = PushReport{K::payload, step.text, false}; break;
            case Do::close_message: {
                // The oldest message still open.
                const auto& open = store.platform.open_dialogs();
                const auto it = std::find_if(open.begin(), open.end(),
                                             [](const OpenDialog& d) { return d.kind == DialogKind::message; });
                if (it == open.end()) throw std::logic_error("no message is open to close");
                const OpenDialog m = *it;
                store.platform.close_dialog(m.id);
                id = m.id;
                r = platform::DialogAnswer{true};
                break;
            }
            case Do::yes:
            case Do::no: {
                const OpenDialog q = questions().at(static_cast<std::size_t>(step.question));
                store.platform.close_dialog(q.id);
                id = q.id;
                r = platform::DialogAnswer{step.what == Do::yes};
                break;
            }
        }
        store.platform.push_answer(id, std::move(r));
        frame();
        for (const OpenDialog& d : store.platform.open_dialogs())
            if (std::none_of(asked.begin(), asked.end(), [&](const OpenDialog& a) { return a.id == d.id; }))
                asked.push_back(d);
    }

    std::vector<OpenDialog> asked;  // every dialog the app opened, answered or not
    std::vector<OpenDialog> questions() const { return of_kind(DialogKind::question); }
    std::vector<std::string> texts(DialogKind kind) const {
        std::vector<std::string> out;
        for (const OpenDialog& d : of_kind(kind)) out.push_back(d.text);
        return out;
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        for (const auto& page : store.platform.opened()) out.push_back(page.url);
        return out;
    }
    std::optional<std::string> file_fcm_id() {
        shell::Profile ini(store.platform);
        if (ini.read_string("User", "fcm_id", "\x01") == "\x01") return std::nullopt;
        return ini.read(shell::settings::fcm_id);
    }

private:
    std::vector<OpenDialog> of_kind(DialogKind kind) const {
        std::vector<OpenDialog> out;
        std::copy_if(asked.begin(), asked.end(), std::back_inserter(out), [&](const OpenDialog& d) { return d.kind == kind; });
        return out;
    }
};

using Texts = std::vector<std::string>;

TEST(PushHandlerCases, EachRunOfReportsAndAnswersEndsAsItShould) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string fcm_id;
        std::optional<std::string> file_fcm_id;
        Texts messages, questions, opened;
        int feedback;  // vibrations and clicks given
    };
    const Case cases[] = {
        {"a registration is kept in the state and the file", {{Do::registration, "tok-1"}}, "tok-1", "tok-1", {}, {}, {}, 0},
        {"a later registration overwrites both",
         {{Do::registration, "tok-1"}, {Do::registration, "tok-2"}}, "tok-2", "tok-2", {}, {}, {}, 0},
        {"a failure shows its error text and changes nothing",
         {{Do::registration, "tok-1"}, {Do::failure, "SERVICE_NOT_AVAILABLE"}}, "tok-1", "tok-1",
         {"error=SERVICE_NOT_AVAILABLE"}, {}, {}, 0},
        {"failures while one is on show wait their turn; once it is closed the next shows",
         {{Do::failure, "A"}, {Do::failure, "B"}, {Do::close_message, ""}, {Do::failure, "C"}}, "", std::nullopt,
         {"error=A", "error=B"}, {}, {}, 0},
        {"each different failure shows in turn, an identical one once",
         {{Do::failure, "A"}, {Do::failure, "A"}, {Do::failure, "B"}, {Do::failure, "B"}, {Do::failure, "C"},
          {Do::close_message, ""}, {Do::close_message, ""}, {Do::close_message, ""}},
         "", std::nullopt, {"error=A", "error=B", "error=C"}, {}, {}, 0},
        {"a failure that was closed may show again",
         {{Do::failure, "A"}, {Do::close_message, ""}, {Do::failure, "A"}}, "", std::nullopt, {"error=A", "error=A"},
         {}, {}, 0},
        {"a link with a trailing line break opens",
         {{Do::payload, "https://quillo.example/news\n"}}, "", std::nullopt, {}, {}, {"https://quillo.example/news"}, 1},
        {"a captioned link with a trailing line break opens after a yes",
         {{Do::payload, "News|https://quillo.example/news\r\n"}, {Do::yes, "", 0}}, "", std::nullopt, {},
         {"Notification: Open Link to News?"}, {"https://quillo.example/news"}, 1},
        {"a registration marked as failed is a failure",
         {{Do::failed_registration, "AUTHENTICATION_FAILED"}}, "", std::nullopt, {"error=AUTHENTICATION_FAILED"}, {}, {}, 0},
        {"a bare address opens without a question",
         {{Do::payload, "https://quillo.example/news"}}, "", std::nullopt, {}, {}, {"https://quillo.example/news"}, 1},
        {"a captioned address opens after a yes",
         {{Do::payload, "New scales|https://quillo.example/new"}, {Do::yes, "", 0}}, "", std::nullopt, {},
         {"Notification: Open Link to New scales?"}, {"https://quillo.example/new"}, 1},
        {"a captioned address stays shut after a no",
         {{Do::payload, "New scales|https://quillo.example/new"}, {Do::no, "", 0}}, "", std::nullopt, {},
         {"Notification: Open Link to New scales?"}, {}, 1},
        {"fields after a second bar are ignored",
         {{Do::payload, "Sale|http://quillo.example/sale|campaign 7"}, {Do::yes, "", 0}}, "", std::nullopt, {},
         {"Notification: Open Link to Sale?"}, {"http://quillo.example/sale"}, 1},
        {"an address part that is no link still asks, and a yes opens nothing",
         {{Do::payload, "Visit http://|www.quillo.example"}, {Do::yes, "", 0}}, "", std::nullopt, {},
         {"Notification: Open Link to Visit http://?"}, {}, 1},
        {"only the second question's yes counts",
         {{Do::payload, "One|http://one.example"}, {Do::payload, "Two|http://two.example"}, {Do::yes, "", 0},
          {Do::yes, "", 1}},
         "", std::nullopt, {}, {"Notification: Open Link to One?", "Notification: Open Link to Two?"},
         {"http://two.example"}, 2},
        {"the first question's late yes is ignored",
         {{Do::payload, "One|http://one.example"}, {Do::payload, "Two|http://two.example"}, {Do::no, "", 1},
          {Do::yes, "", 0}},
         "", std::nullopt, {}, {"Notification: Open Link to One?", "Notification: Open Link to Two?"}, {}, 2},
        {"an answer is acted on once",
         {{Do::payload, "One|http://one.example"}, {Do::yes, "", 0}, {Do::yes, "", 0}}, "", std::nullopt, {},
         {"Notification: Open Link to One?"}, {"http://one.example"}, 1},
        {"a payload without http and :// does nothing", {{Do::payload, "Hello|there"}, {Do::payload, "http only"},
                                                         {Do::payload, "only ://"}}, "", std::nullopt, {}, {}, {}, 0},
        {"an empty payload does nothing", {{Do::payload, ""}}, "", std::nullopt, {}, {}, {}, 0},
        {"a payload that is not text counts as empty",
         {{Do::non_text, "{\"url\":\"https://quillo.example/\"}"}}, "", std::nullopt, {}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        PushHandler push;
        for (const Step& step : c.steps) push.run(step);
        EXPECT_EQ(push.state.fcm_id, c.fcm_id) << c.what;
        EXPECT_EQ(push.file_fcm_id(), c.file_fcm_id) << c.what;
        EXPECT_EQ(push.texts(DialogKind::message), c.messages) << c.what;
        EXPECT_EQ(push.texts(DialogKind::question), c.questions) << c.what;
        EXPECT_EQ(push.opened(), c.opened) << c.what;
        EXPECT_EQ(std::count(push.store.platform.sounds().begin(), push.store.platform.sounds().end(), "click"),
                  c.feedback)
            << c.what;
        EXPECT_EQ(push.store.platform.vibrations(), std::vector<int>(static_cast<std::size_t>(c.feedback), 60)) << c.what;
    }
}

// Whatever a notification carries, only a plain web address reaches the browser, bare or
// after a yes.
TEST(PushHandlerCases, AddressesThatAreNotPlainWebPagesNeverOpen) {
    const char* const unsafe[] = {
        "javascript:alert('http://x')",
        "file:///sdcard/http.html",
        "intent://scan/#Intent;scheme=http;package=com.example;end",
        "data:text/html,<script>location='http://x'</script>",
        "http://quillo.example/a b",
        "https://quillo.example/\tx",
        "\xc2\xa0https://quillo.example/",
        "https://quillo.example/\xe2\x80\xa8",
        "https://quillo.example/\xc2\x85x",
    };
    for (const char* address : unsafe) {
        PushHandler bare;
        bare.run({Do::payload, address});
        EXPECT_EQ(bare.opened(), Texts{}) << "bare: " << address;

        PushHandler asked;
        asked.run({Do::payload, std::string("Read this|") + address});
        ASSERT_EQ(asked.questions().size(), 1u) << "the caption still asks: " << address;
        asked.run({Do::yes, "", 0});
        EXPECT_EQ(asked.opened(), Texts{}) << "after a yes: " << address;
    }
}

}  // namespace
}  // namespace quillo::push
