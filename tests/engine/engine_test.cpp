// The runtime's frame order and its timer, touch, answer-routing, suspension and screen-change rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assembly/host.h"
#include "engine/engine.h"
#include "platform/headless/headless_platform.h"

namespace quillo::engine {
namespace {

using platform::InputEvent;

// Writes every event it gets into a shared journal.
class Probe final : public Instance {
public:
    Probe(Engine& e, std::vector<std::string>& log, std::string tag)
        : Instance(e, "probe"), eng(e), log(log), tag(std::move(tag)) {
        set_sprite("bg_classic");  // 640 x 1137 at the origin: a box to press on
    }
    Engine& eng;
    std::vector<std::string>& log;
    std::string tag;
    void note(const std::string& what) { log.push_back(tag + ":" + what); }
    void on_create() override { note("create"); }
    void on_room_start() override { note("room_start"); }
    // Asks a question kept in slot (asked unless told); its answer is noted with the request's id.
    platform::Handle ask(Request* slot = nullptr) {
        Request& into = slot ? *slot : asked;
        auto id = std::make_shared<platform::Handle>(0);
        eng.ask_question(*this, into, "?", [this, id](const DialogAnswer&) { note("async" + std::to_string(*id)); });
        *id = into.id();
        return *id;
    }
    Request asked, asked_too;
    Timer first{*this, 0, [this] { note("timer0"); }};
    Timer fourth{*this, 3, [this] { note("timer3"); }};
    void on_press() override { note("press"); }
    void on_release() override { note("release"); }
    void on_leave() override { note("leave"); }
    void on_global_press() override { note("global_press"); }
    void on_global_release() override { note("global_release"); }
    void on_back_key() override { note("back"); }
    void on_step() override { note("step"); }
    void on_draw(platform::Canvas&) override { note("draw"); }
    void on_destroy() override { note("destroy"); }
    void on_app_end() override { note("end"); }
};

struct EngineTest : ::testing::Test {
    platform::FixedTextMetrics metrics;
    platform::headless::HeadlessPlatform platform{std::filesystem::temp_directory_path().string(), metrics};
    assembly::Host host{platform};  // the app's own screens are not registered
    Engine& engine = host.engine();
    std::vector<std::string> log;

    void run(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host.frame();
        }
    }
    // The dialog `id` is confirmed.
    void answer(platform::Handle id) { platform.push_answer(id, DialogAnswer{true}); }
    Probe& probe_room(const std::string& tag = "a") {
        Probe* made = nullptr;
        engine.register_room("r", [&](Engine& e) { made = &e.create<Probe>(0, 0, e, log, tag); });
        engine.start("r");
        return *made;
    }
};

TEST_F(EngineTest, OneFrameRunsAsyncTimersInputStepDrawInThatOrder) {
    Probe& p = probe_room();
    p.first.set(1);
    answer(p.ask());
    platform.push_input({InputEvent::Kind::press, 10, 10});
    log.clear();
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"a:async1", "a:timer0", "a:press", "a:global_press", "a:step", "a:draw"}));
}

TEST_F(EngineTest, AFrameNobodySeesRunsAllButItsDrawing) {
    Probe& p = probe_room();
    run();
    const std::int64_t hand_overs = engine.semantics_hand_overs();
    p.first.set(1);
    answer(p.ask());
    log.clear();
    host.frame_unseen();
    EXPECT_EQ(log, (std::vector<std::string>{"a:async1", "a:timer0", "a:step"}));
    EXPECT_EQ(engine.semantics_hand_overs(), hand_overs) << "no description is gathered or handed over";
    EXPECT_EQ(engine.frame_count(), 2);
    run();
    EXPECT_EQ(log.back(), "a:draw") << "the next frame seen is drawn";
}

TEST_F(EngineTest, ATimerFiresOnceAfterItsFramesAndBeforeThatFramesStep) {
    Probe& p = probe_room();
    p.fourth.set(2);
    log.clear();
    run();
    EXPECT_EQ(p.timers()[3], 1) << "the timer counts in its slot";
    EXPECT_EQ(p.fourth.frames_left(), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:timer3"), 0);
    run();
    EXPECT_FALSE(p.fourth.running());
    EXPECT_LT(std::find(log.begin(), log.end(), "a:timer3"), std::find(log.end() - 2, log.end(), "a:step"));
    run(5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:timer3"), 1) << "a timer fires once";
    p.fourth.set(5);
    p.fourth.set(0);
    EXPECT_EQ(p.timers()[3], kTimerOff) << "setting 0 stops a timer";
    run(6);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:timer3"), 1) << "a stopped timer does not fire";
}

TEST_F(EngineTest, TimersThatRunOutTogetherFireInUpdateOrderThenBySlot) {
    Probe& a = probe_room();
    Probe& b = engine.create<Probe>(0, 0, engine, log, "b");
    b.first.set(1);
    a.fourth.set(1);
    a.first.set(1);
    log.clear();
    run();
    const std::vector<std::string> fired(log.begin(), log.begin() + 3);
    EXPECT_EQ(fired, (std::vector<std::string>{"a:timer0", "a:timer3", "b:timer0"}));
}

// Sets other timers when its first fires: each new timer must count its whole length.
class Chain final : public Instance {
public:
    Chain(Engine& e, Chain* other) : Instance(e, "chain"), other(other) {}
    Chain* other;
    Timer start{*this, 0, [this] {
                    later.set(3);
                    if (other) other->second.set(3);
                }};
    Timer second{*this, 1, {}};
    Timer later{*this, 5, {}};
};

TEST_F(EngineTest, ATimerSetWhileTimersFireStartsCountingNextFrame) {
    probe_room();
    Chain& first = engine.create<Chain>(0, 0, engine, nullptr);
    Chain& later = engine.create<Chain>(0, 0, engine, nullptr);
    first.other = &later;
    first.start.set(1);
    run();
    EXPECT_EQ(first.later.frames_left(), 3) << "a later-numbered timer of the same object";
    EXPECT_EQ(later.second.frames_left(), 3) << "a timer of an object later in update order";
}

TEST_F(EngineTest, PressOutsideTheBoxIsOnlyScreenWideAndLeaveFollowsTheFinger) {
    Probe& p = probe_room();
    // With its centre at 100, 100 the box runs from 52 to 148 each way, so the points at 300 and
    // at 200 both lie outside it.
    p.set_sprite("spr_loadanim");  // 96 x 96 about its centre
    p.x = 100, p.y = 100;
    log.clear();
    platform.push_input({InputEvent::Kind::press, 300, 300});
    run();
    // Only the first entry is checked: a press on the box would have put "a:press" before the
    // screen-wide one.
    EXPECT_EQ(log.front(), "a:global_press");
    log.clear();
    platform.push_input({InputEvent::Kind::press, 100, 100});
    platform.push_input({InputEvent::Kind::move, 200, 200});
    run();
    // Both events are handled in the one frame in the order they were pushed. The leave comes from
    // the move out of the box, and both precede the step.
    EXPECT_EQ(log, (std::vector<std::string>{"a:press", "a:global_press", "a:leave", "a:step", "a:draw"}));
}

TEST_F(EngineTest, InputBecomesRoomCoordinatesThroughTheView) {
    probe_room();
    engine.view.x = 640;
    platform.push_input({InputEvent::Kind::press, 5, 7});
    run();
    // The view's x is added to the touch: 640 + 5 = 645.
    EXPECT_EQ(engine.touch_x(), 645);
    EXPECT_EQ(engine.touch_y(), 7);
}

TEST_F(EngineTest, SuspendedInstancesGetNoEventsAndAreNotDrawnUntilResumed) {
    Probe& keep = probe_room("keep");
    Probe& other = engine.create<Probe>(0, 0, engine, log, "other");
    engine.suspend_others(&keep);
    log.clear();
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"keep:step", "keep:draw"}));
    EXPECT_FALSE(other.active());
    engine.resume_all();
    log.clear();
    run();
    // Two probes with a step and a draw each make four entries, so both take part again.
    EXPECT_EQ(log.size(), 4u);
}

// A dialog answered while a pick-list holds the screen must still reach the field that asked.
TEST_F(EngineTest, ResultsWaitForASuspendedInstanceAndComeInOrderFirstWhenItIsBack) {
    Probe& keep = probe_room("keep");
    Probe& other = engine.create<Probe>(0, 0, engine, log, "other");
    const platform::Handle first = other.ask(), second = other.ask(&other.asked_too), third = keep.ask();
    const platform::Handle fourth = other.ask();  // replaces the first
    engine.suspend_others(&keep);
    answer(first);
    answer(second);
    run();
    answer(fourth);
    run();
    log.clear();
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"keep:step", "keep:draw"})) << "nothing comes while it is suspended";

    engine.resume_all();
    answer(third);
    log.clear();
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"other:async" + std::to_string(second), "other:async" + std::to_string(fourth),
                                             "keep:async" + std::to_string(third), "keep:step", "other:step",
                                             "keep:draw", "other:draw"}))
        << "the missed answers come first, in arrival order, at the start of the next frame, each to its asker "
           "(the replaced request's to nobody)";
    log.clear();
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"keep:step", "other:step", "keep:draw", "other:draw"}))
        << "each answer comes once";
}

TEST_F(EngineTest, ResultsThatWaitedForAnInstanceThatWentAwayAreDropped) {
    Probe& keep = probe_room("keep");
    Probe& leaves = engine.create<Probe>(0, 0, engine, log, "leaves");
    Probe& stays = engine.create<Probe>(0, 0, engine, log, "stays");
    stays.persistent = true;
    engine.register_room("next", [](Engine&) {});
    const platform::Handle gone = leaves.ask(), kept = stays.ask();
    engine.suspend_others(&keep);
    answer(gone);
    answer(kept);
    run();
    engine.destroy(leaves);
    engine.goto_room("next");
    run();
    engine.resume_all();
    log.clear();
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"stays:async" + std::to_string(kept), "stays:step", "stays:draw"}))
        << "a persistent instance keeps what waited for it across a screen change";
}

TEST_F(EngineTest, AnAnswerReachesItsAskerAloneAndNobodyOnceTheAskerIsGone) {
    Probe& a = probe_room("a");
    Probe& b = engine.create<Probe>(0, 0, engine, log, "b");
    const platform::Handle for_a = a.ask(), for_b = b.ask(), for_gone = b.ask(&b.asked_too);
    struct Case {
        const char* what;
        platform::Handle handle;
        std::vector<std::string> heard;
    } cases[] = {
        {"a's answer", for_a, {"a:async" + std::to_string(for_a)}},
        {"b's answer", for_b, {"b:async" + std::to_string(for_b)}},
        {"a's answer again", for_a, {}},
        {"an answer nobody asked for", 999, {}},
    };
    for (const Case& c : cases) {
        answer(c.handle);
        log.clear();
        run();
        std::erase_if(log, [](const std::string& s) { return s.find("async") == std::string::npos; });
        EXPECT_EQ(log, c.heard) << c.what;
    }
    EXPECT_FALSE(a.asked.pending()) << "the request is done once its answer came";
    EXPECT_TRUE(b.asked_too.pending());
    engine.destroy(b);
    run();
    answer(for_gone);
    log.clear();
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"a:step", "a:draw"})) << "the asker is gone: nobody hears it";
}

// A picture is the asker's to keep; one that reaches nobody is not held for the rest of the run.
TEST_F(EngineTest, APictureThatReachesNobodyIsFreed) {
    Probe& a = probe_room("a");
    int kept = 0;
    Request slot;
    engine.download_picture(a, slot, "https://example.com/a.png", [&kept](const PictureReply& r) { kept = r.picture; });
    const platform::Handle id = slot.id();
    PictureReply reply{true, platform.make_picture(4, 4), 4, 4};
    platform.push_answer(id, reply);
    run();
    EXPECT_EQ(kept, reply.picture);
    EXPECT_EQ(platform.picture_count(), 1);
    reply.picture = platform.make_picture(4, 4);
    platform.push_answer(id, reply);  // the same request answered twice: the second is nobody's
    run();
    EXPECT_EQ(platform.picture_count(), 1) << "the picture nobody took was freed";
}

// Answers are matched by kind as well as handle: whatever a backend numbers its calls, an
// answer of one kind never reaches an asker waiting for another.
TEST_F(EngineTest, AnAnswerOfOneKindNeverReachesAnAskerOfAnother) {
    Probe& a = probe_room("a");
    std::vector<std::string> got;
    Request asked;
    engine.http_get(a, asked, "https://example.com/", [&got](const HttpReply& r) { got.push_back("http " + r.text); });
    const platform::Handle id = asked.id();
    platform.push_answer(id, DialogAnswer{true, "typed"});
    platform.push_answer(id, PictureReply{true, platform.make_picture(4, 4), 4, 4});
    platform.push_answer(platform::kNoHandle, PushReport{PushReport::Kind::payload, "news"});
    run();
    EXPECT_TRUE(got.empty()) << "the text request took another kind's answer: " << got.front();
    EXPECT_TRUE(asked.pending()) << "the request still waits for its own answer";
    EXPECT_EQ(platform.picture_count(), 0) << "the picture nobody asked for was freed";
    platform.push_answer(id, HttpReply{true, "body"});
    run();
    EXPECT_EQ(got, (std::vector<std::string>{"http body"}));
}

TEST_F(EngineTest, AListenerHearsEveryReportOfItsServiceUntilItGoes) {
    Probe& a = probe_room("a");
    Probe& b = engine.create<Probe>(0, 0, engine, log, "b");
    std::vector<std::string> heard;
    Request listening;
    engine.listen_push(b, listening, [&heard](const PushReport& r) { heard.push_back(r.detail); });
    for (const char* payload : {"one", "two"}) {
        platform.push_answer(platform::kNoHandle, PushReport{PushReport::Kind::payload, payload});
    }
    run();
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(listening.pending());
    engine.destroy(b);
    run();
    platform.push_answer(platform::kNoHandle, PushReport{PushReport::Kind::payload, "three"});
    run();
    EXPECT_EQ(heard.size(), 2u) << "a listener that is gone hears nothing";
    (void)a;
}

TEST_F(EngineTest, DrawingGoesFromTheLargestDepthToTheSmallest) {
    Probe& front = probe_room("front");
    Probe& back = engine.create<Probe>(0, 0, engine, log, "back");
    // With equal depths the probe created first is drawn first, so these depths turn the creation
    // order round and the result must come from them.
    front.depth = -10;
    back.depth = 10;
    log.clear();
    run();
    // All steps run before the first draw, so the last two entries are the two draws.
    EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()), (std::vector<std::string>{"back:draw", "front:draw"}));
}

TEST_F(EngineTest, AScreenChangeHappensAtTheEndOfTheFrameAndKeepsPersistentInstances) {
    Probe& stays = probe_room("stays");
    stays.persistent = true;
    Probe& goes = engine.create<Probe>(0, 0, engine, log, "goes");
    (void)goes;
    engine.register_room("next", [&](Engine& e) { e.create<Probe>(0, 0, e, log, "new"); });
    // Moved off 0 so that the check after the change can tell a reset view from one never touched.
    engine.view.x = 640;
    log.clear();
    engine.goto_room("next");
    EXPECT_EQ(engine.room(), "r") << "the change waits for the frame's end";
    run();
    EXPECT_EQ(engine.room(), "next");
    EXPECT_EQ(engine.view.x, 0) << "a new screen starts with its view at the left";
    // The old room is drawn once more before the change. Then come the destroy, the new create
    // and, last, room_start for the instance that stayed as well as for the new one; the one that
    // stayed is not created again.
    const std::vector<std::string> tail(log.end() - 5, log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"goes:draw", "goes:destroy", "new:create", "stays:room_start",
                                              "new:room_start"}));
    ASSERT_EQ(engine.instances().size(), 2u);
}

TEST_F(EngineTest, DestroyedInstancesStopAtOnceAndLeaveAtTheFrameEnd) {
    Probe& p = probe_room();
    engine.destroy(p);
    // Cleared after the destroy, so that only the following frame is judged: it must call no
    // handler and must remove the instance.
    log.clear();
    run();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(engine.instances().empty());
}

TEST_F(EngineTest, TheEndOfTheApplicationRunsEveryEndHandlerOnceAndStopsFrames) {
    probe_room();
    log.clear();
    engine.end_app();
    engine.end_app();
    run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a:end"}));
    EXPECT_TRUE(engine.ended());
    // run(3) asked for three frames after the end, and none of them was counted.
    EXPECT_EQ(engine.frame_count(), 0);
}

// Mistakes the app survives reach the platform as faults, each naming what was wrong.
TEST_F(EngineTest, UnknownScreensPicturesAndTimersAreReportedAndChangeNothing) {
    Probe& p = probe_room();
    const platform::Sprite* before = p.sprite;
    engine.goto_room("nowhere");
    p.set_sprite("spr_nothing");
    Timer past_the_end(p, kTimerCount, [] {});
    Timer before_the_start(p, -1, [] {});
    Timer taken(p, 3, [] {});
    past_the_end.set(5);
    taken.set(1);
    run(2);
    EXPECT_FALSE(past_the_end.running());
    EXPECT_FALSE(taken.running());
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:timer3"), 0) << "a timer without a slot never runs";
    p.fourth.set(1);
    run();
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:timer3"), 1) << "the slot stays its first timer's";
    EXPECT_EQ(engine.room(), "r") << "an unknown screen is no screen change";
    EXPECT_EQ(p.sprite, nullptr) << "an unknown picture leaves no picture";
    EXPECT_NE(before, nullptr);
    EXPECT_EQ(platform.faults(), (std::vector<std::string>{"unknown room 'nowhere'", "unknown picture 'spr_nothing'",
                                                           "timer 12 of probe does not exist",
                                                           "timer -1 of probe does not exist",
                                                           "timer 3 of probe is taken"}));
    EXPECT_TRUE(engine.has_room("r"));
    EXPECT_FALSE(engine.has_room("nowhere"));
}

TEST(Frames, SecondsBecomeFramesAtTheOneFrameRate) {
    EXPECT_EQ(kFrameRate, 60);
    // Fractions of a second count too: 2 * 60 = 120 frames and 0.5 * 60 = 30.
    EXPECT_EQ(seconds_to_frames(2), 120);
    EXPECT_EQ(seconds_to_frames(0.5), 30);
}

}  // namespace
}  // namespace quillo::engine
