// The desktop's push stand-in: a registration at once, then the given payloads a few seconds apart.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/sdl/push_stand_in.h"

namespace quillo::platform::sdl {
namespace {

using platform::Answer;
using platform::PushReport;

// The push report an answer holds; fails the test when it holds another kind.
const PushReport& report(const Answer& a) {
    EXPECT_TRUE(std::holds_alternative<PushReport>(a.body));
    static const PushReport none;
    const auto* r = std::get_if<PushReport>(&a.body);
    return r ? *r : none;
}

TEST(PushStandIn, RegistersAtOnceThenDeliversEachPayloadInTurn) {
    PushStandIn push({"https://quillo.example/a", "News|https://quillo.example/b"});
    std::vector<Answer> out;
    push.take_due(16, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(report(out[0]).kind, PushReport::Kind::registered);
    EXPECT_EQ(report(out[0]).detail, PushStandIn::kRegistrationId);

    struct Moment {
        double ms;
        std::vector<std::string> payloads;
    };
    const Moment moments[] = {
        {PushStandIn::kPayloadGapMs - 1, {}},
        {PushStandIn::kPayloadGapMs, {"https://quillo.example/a"}},
        {2 * PushStandIn::kPayloadGapMs - 1, {}},
        {2 * PushStandIn::kPayloadGapMs + 500, {"News|https://quillo.example/b"}},
        {60000, {}},
    };
    for (const Moment& m : moments) {
        out.clear();
        push.take_due(m.ms, out);
        std::vector<std::string> got;
        for (const Answer& a : out) {
            EXPECT_EQ(report(a).kind, PushReport::Kind::payload);
            EXPECT_TRUE(report(a).is_text);
            got.push_back(report(a).detail);
        }
        EXPECT_EQ(got, m.payloads) << "at " << m.ms << " ms";
    }
    EXPECT_TRUE(push.done());
}

TEST(PushStandIn, AStalledClockGetsEveryPayloadDueInOrder) {
    PushStandIn push({"one", "two", "three"});
    std::vector<Answer> out;
    push.take_due(3 * PushStandIn::kPayloadGapMs, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(report(out[1]).detail, "one");
    EXPECT_EQ(report(out[2]).detail, "two");
    EXPECT_EQ(report(out[3]).detail, "three");
}

}  // namespace
}  // namespace quillo::platform::sdl
