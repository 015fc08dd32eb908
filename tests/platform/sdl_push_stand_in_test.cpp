// The desktop's push stand-in: a registration at once, then the given payloads a few seconds apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/push_stand_in.h"

namespace quillo::platform::sdl {
namespace {

using platform::AsyncResult;

TEST(PushStandIn, RegistersAtOnceThenDeliversEachPayloadInTurn) {
    PushStandIn push({"https://quillo.example/a", "News|https://quillo.example/b"});
    std::vector<AsyncResult> out;
    // 16 ms is well before the first payload is due, so the registration comes alone.
    push.take_due(16, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, AsyncResult::Kind::push);
    EXPECT_EQ(out[0].text, "register");
    EXPECT_TRUE(out[0].ok);
    EXPECT_EQ(out[0].text2, PushStandIn::kRegistrationId);

    struct Moment {
        // A reading of the clock, not the time since the last call: added to the 16 ms above, the
        // first row would already reach the first payload.
        double ms;
        std::vector<std::string> payloads;
    };
    // A payload is due at its multiple of the gap exactly, not a millisecond sooner. The last row
    // shows that none comes twice.
    const Moment moments[] = {
        {PushStandIn::kPayloadGapMs - 1, {}},
        {PushStandIn::kPayloadGapMs, {"https://quillo.example/a"}},
        {2 * PushStandIn::kPayloadGapMs - 1, {}},
        {2 * PushStandIn::kPayloadGapMs + 500, {"News|https://quillo.example/b"}},
        {60000, {}},
    };
    for (const Moment& m : moments) {
        // Emptied so that each moment is compared with its own call's payloads.
        out.clear();
        push.take_due(m.ms, out);
        std::vector<std::string> got;
        for (const AsyncResult& r : out) {
            EXPECT_EQ(r.text, "payload");
            EXPECT_TRUE(r.ok && r.payload_is_text);
            got.push_back(r.text2);
        }
        EXPECT_EQ(got, m.payloads) << "at " << m.ms << " ms";
    }
    EXPECT_TRUE(push.done());
}

TEST(PushStandIn, AStalledClockGetsEveryPayloadDueInOrder) {
    PushStandIn push({"one", "two", "three"});
    std::vector<AsyncResult> out;
    push.take_due(3 * PushStandIn::kPayloadGapMs, out);
    // The registration and three payloads, 1 + 3. The registration keeps its place at the front
    // even when all are due together.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1].text2, "one");
    EXPECT_EQ(out[2].text2, "two");
    EXPECT_EQ(out[3].text2, "three");
}

}  // namespace
}  // namespace quillo::platform::sdl
