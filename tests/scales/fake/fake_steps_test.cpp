// The prank scale's rules: the corner a tare touch picks, corners adding up, and the bounds of the
// random variation and of the residue over many seeds.
#include "scales/fake/fake_steps.h"

#include <gtest/gtest.h>

#include <set>

namespace quillo::fake {
namespace {

// Only a strictly smaller x counts as left and a strictly smaller y as above, so ties go right and
// below: (320, 860) lands in slot 2, (300, 880) in slot 3, and the origin itself in slot 4.
TEST(FakeSteps, TheCornerAroundTheOriginPicksTheSlot) {
    struct Case {
        double x, y;
        int slot;
        const char* where;
    };
    constexpr double ox = 320, oy = 880;
    for (const Case& c : {
             Case{300, 860, 1, "top left"},
             Case{340, 860, 2, "top right"},
             Case{300, 900, 3, "bottom left"},
             Case{340, 900, 4, "bottom right"},
             Case{300, 880, 3, "left, level with the origin: below"},
             Case{340, 880, 4, "right, level with the origin: below"},
             Case{320, 860, 2, "above, in line with the origin: right"},
             Case{320, 900, 4, "below, in line with the origin: right"},
             Case{320, 880, 4, "on the origin itself"},
         })
        EXPECT_EQ(corner_slot(c.x, c.y, ox, oy), c.slot) << c.where;
}

// The sum goes back to text in the stored form, whole amounts without decimals and others with
// two, so 5000 and 2.5 give "5002.50". An empty text adds nothing.
TEST(FakeSteps, CornersDuringOneTareAddUpAsText) {
    EXPECT_EQ(added_target("1000", "4000"), "5000");
    EXPECT_EQ(added_target(added_target("1000", "4000"), "2.5"), "5002.50");
    EXPECT_EQ(added_target("1000", "0"), "1000");
    EXPECT_EQ(added_target("1000", ""), "1000");
    EXPECT_EQ(added_target("abc", "300"), "300") << "a stored text that is no number counts as 0";
}

// Negative amounts read as 0 here, and so does "1e999", which is beyond the range of a double.
TEST(FakeSteps, AStoredTextThatIsNoUsableNumberReadsAsZero) {
    EXPECT_EQ(stored_amount("1000"), 1000);
    EXPECT_EQ(stored_amount("2.50"), 2.5);
    for (const char* odd : {"", "abc", "-500", "1e999"}) EXPECT_EQ(stored_amount(odd), 0) << '"' << odd << '"';
}

// The rise without variation ends exactly on the target, in quarters.
TEST(FakeSteps, TheRiseClimbsInQuartersToTheTarget) {
    platform::Random random(1);
    std::vector<double> shown{rise_start(1000)};
    // The step starts with more set so that the loop runs at least once. rise_start has already
    // given 250, so three steps of 250 follow and the last one clears more.
    for (Step s{shown.back(), true}; s.more;) {
        s = step_up(shown.back(), 1000, false, random);
        shown.push_back(s.weight);
    }
    EXPECT_EQ(shown, (std::vector<double>{250, 500, 750, 1000}));
}

TEST(FakeSteps, TheVariationStaysWithinFivePercentOverManySeeds) {
    std::set<double> finals;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        platform::Random random(seed);
        // At 750 just one quarter of 1000 is left, so this single step is the final one, where the
        // variation of up to 50 either way has to show.
        Step s{750, true};
        s = step_up(s.weight, 1000, true, random);
        ASSERT_FALSE(s.more);
        EXPECT_GT(s.weight, 950) << "seed " << seed;
        EXPECT_LT(s.weight, 1050) << "seed " << seed;
        finals.insert(s.weight);
    }
    EXPECT_GT(finals.size(), 150u) << "the final reading varies";
}

TEST(FakeSteps, TheFallEndsAtZeroOrAtASmallResidueOneTimeInThree) {
    platform::Random plain(1);
    EXPECT_EQ(step_down(200, 1000, false, plain).weight, 0) << "below zero is cut to zero";
    int residues = 0;
    constexpr int kSeeds = 600;
    // One in three of 600 seeds is 200 residues. The standard deviation is about 11.5, so a margin
    // of 60 is wide, and the fixed seeds give the same count on every run.
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        platform::Random random(seed);
        const Step s = step_down(250, 1000, true, random);
        ASSERT_FALSE(s.more);
        EXPECT_GE(s.weight, 0);
        EXPECT_LT(s.weight, 20);
        residues += s.weight > 0;
    }
    EXPECT_GT(residues, kSeeds / 3 - 60);
    EXPECT_LT(residues, kSeeds / 3 + 60);
}

TEST(FakeSteps, ThePausesStayInTheirRanges) {
    platform::Random random(7);
    std::set<int> shorts, rises;
    // The sets are sorted, so their ends are the shortest and longest pause drawn. The checks need
    // both limits to turn up, which 500 draws make all but certain even for the 14 values from 4
    // to 17.
    for (int i = 0; i < 500; ++i) {
        shorts.insert(short_pause(random));
        rises.insert(rise_pause(random));
    }
    EXPECT_EQ(*shorts.begin(), 2);
    EXPECT_EQ(*shorts.rbegin(), 9);
    EXPECT_EQ(*rises.begin(), 4);
    EXPECT_EQ(*rises.rbegin(), 17);
}

}  // namespace
}  // namespace quillo::fake
