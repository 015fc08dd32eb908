// What is said unasked: a live value told once it settles, at most every four seconds while it
// moves, a countdown at its start and its end, nothing of what a pop-up hides, and drawn texts
// read without their line-break markers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "assembly/host.h"
#include "engine/announcer.h"
#include "engine/engine.h"
#include "platform/headless/headless_platform.h"

namespace quillo::engine {
namespace {

using platform::Role;
using platform::SemanticNode;
using platform::Semantics;

constexpr double kFrameMs = 1000.0 / platform::kFrameRate;

// One live node as a screen shows it at frame f (nullopt-like: visible false leaves it out).
struct Shown {
    bool visible = true;
    std::string value;
    bool countdown = false;
};

// Runs the announcer over `frames` frames of one node "Weight" and returns what it said.
std::vector<std::string> said(int frames, const std::function<Shown(int frame)>& screen, Role role = Role::readout) {
    Announcer announcer;
    Semantics description;
    std::uint32_t count = 0;
    std::vector<std::string> out;
    for (int f = 0; f < frames; ++f) {
        description.nodes.clear();
        const Shown s = screen(f);
        if (s.visible) {
            SemanticNode& n = description.nodes.emplace_back();
            n.role = role;
            n.name = "Weight";
            n.value = s.value;
            n.countdown = s.countdown;
        }
        announcer.hear(description, f * kFrameMs);
        if (description.announcements != count) out.push_back(description.announcement);
        count = description.announcements;
    }
    return out;
}

int seconds(double s) { return static_cast<int>(std::lround(s * platform::kFrameRate)); }

struct Case {
    const char* what;
    int frames;
    std::function<Shown(int)> screen;
    std::vector<std::string> expected;
};

TEST(Announcer, TellsLiveValuesCalmly) {
    const Case cases[] = {
        {"a value first seen is read with the page, not told", seconds(10), [](int) { return Shown{true, "0.00 Grams"}; }, {}},
        {"a value that changes once and stays is told once", seconds(10),
         [](int f) { return Shown{true, f < seconds(5) ? "0.00 Grams" : "6.00 Grams"}; }, {"6.00 Grams"}},
        {"a value that goes back to what was said is not told again", seconds(10),
         [](int f) { return Shown{true, f == seconds(5) ? "0.10 Grams" : "0.00 Grams"}; }, {}},
        {"a value that stops moving is told as it settled", seconds(12),
         [](int f) { return Shown{true, f < seconds(2) ? std::to_string(f) + " Grams" : "5.00 Grams"}; },
         {"5.00 Grams"}},
        {"a countdown is told at its start and at its end, not at its ticks", seconds(20),
         [](int f) {
             if (f < seconds(2)) return Shown{true, "Please calibrate first!"};
             if (f < seconds(12)) return Shown{true, "Please Wait " + std::to_string(12 - f / platform::kFrameRate) + " Seconds.", true};
             return Shown{true, "Calibrated!"};
         },
         {"Please Wait 10 Seconds.", "Calibrated!"}},
        {"a countdown with other words is a new countdown", seconds(12),
         [](int f) {
             const int left = 5 - (f / platform::kFrameRate) % 5;
             return Shown{true, (f < seconds(5) ? "Leave phone. Wait " : "Place weight. Wait ") + std::to_string(left), true};
         },
         {"Leave phone. Wait 5", "Place weight. Wait 5"}},
        {"a countdown first seen has just started", seconds(3),
         [](int f) { return Shown{true, "You can continue in " + std::to_string(10 - f / platform::kFrameRate) + " secs", true}; },
         {"You can continue in 10 secs"}},
        {"a value hidden while it changes is not told, nor when it comes back", seconds(10),
         [](int f) { return Shown{f < seconds(2) || f >= seconds(6), f < seconds(4) ? "0.00 Grams" : "6.00 Grams"}; }, {}},
        {"an empty value is never told", seconds(10), [](int f) { return Shown{true, f < seconds(5) ? "x" : ""}; }, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(said(c.frames, c.screen), c.expected) << c.what;
}

TEST(Announcer, AMovingValueIsToldAtMostEveryFourSeconds) {
    // A weight that changes every frame, or every 0.77 seconds as a hand's tilt does, for a minute.
    for (const int every : {1, 46}) {
        const auto told = said(seconds(60), [every](int f) { return Shown{true, std::to_string(f / every) + " Grams"}; });
        EXPECT_LE(told.size(), 15u) << "changing every " << every << " frames";
        EXPECT_GE(told.size(), 10u) << "changing every " << every << " frames";
    }
}

TEST(Announcer, ValuesDueTogetherAreToldAsSentences) {
    Announcer announcer;
    Semantics d;
    for (const char* name : {"Status", "Result"}) {
        SemanticNode& n = d.nodes.emplace_back();
        n.role = Role::status;
        n.name = name;
        n.value = "before";
    }
    announcer.hear(d, 0);
    d.nodes[0].value = "Calibrated";
    d.nodes[1].value = "6000 Grams";
    for (int f = 1; f < seconds(1); ++f) announcer.hear(d, f * kFrameMs);
    EXPECT_EQ(d.announcement, "Calibrated. 6000 Grams");
    EXPECT_EQ(d.announcements, 1u);
}

TEST(SpokenText, ReadsADrawnTextsLinesAsSentences) {
    const std::pair<const char*, const char*> cases[] = {
        {"v16. Calibrated!#Cal Weight: 6000 (MG)#", "v16. Calibrated! Cal Weight: 6000 (MG)"},
        {"Please Wait...##You can continue in 5 secs", "Please Wait... You can continue in 5 secs"},
        {"Cal Weight: 6000 (MG)#Cal Factor: 500", "Cal Weight: 6000 (MG). Cal Factor: 500"},
        {"  one line  ", "one line"},
        {"#", ""},
        {"", ""},
        {"Units:#Grams", "Units: Grams"},
    };
    for (const auto& [drawn, spoken] : cases) EXPECT_EQ(platform::spoken_text(drawn), spoken) << drawn;
}

// Through the engine: what stands behind a pop-up is never told, and the headless platform
// keeps every announcement with its frame.
class Reading final : public Instance {
public:
    Reading(Engine& e, Role role, std::string value) : Instance(e, "reading"), role(role), value(std::move(value)) {}
    Role role;
    std::string value;
    bool modal = false;
    void describe_semantics(SemanticList& out) const override {
        SemanticNode& n = out.add(role, modal ? "Pop-up" : "Weight", Box{x, y, x + 100, y + 100});
        n.value = value;
        n.modal = modal;
    }
};

struct AnnouncerOnScreen : ::testing::Test {
    platform::FixedTextMetrics metrics;
    platform::headless::HeadlessPlatform platform{std::filesystem::temp_directory_path().string(), metrics};
    assembly::Host host{platform};
    Engine& engine = host.engine();

    void SetUp() override {
        engine.register_room("r", [](Engine&) {}, 1280);
        engine.start("r");
    }
    void run(double s) {
        for (int i = 0; i < seconds(s); ++i) host.frame();
    }
};

TEST_F(AnnouncerOnScreen, WhatAPopUpHidesIsNotTold) {
    Reading& weight = engine.create<Reading>(100, 100, engine, Role::readout, "0.00 Grams");
    run(1);
    Reading& popup = engine.create<Reading>(100, 300, engine, Role::dialog, "");
    popup.modal = true;
    run(1);
    weight.value = "6.00 Grams";
    run(5);
    EXPECT_TRUE(platform.announcements().empty()) << platform.announcements().front().text;
    engine.destroy(popup);
    run(1);
    weight.value = "7.00 Grams";
    run(5);
    ASSERT_EQ(platform.announcements().size(), 1u);
    EXPECT_EQ(platform.announcements()[0].text, "7.00 Grams");
    EXPECT_GT(platform.announcements()[0].frame, seconds(8));
}

}  // namespace
}  // namespace quillo::engine
