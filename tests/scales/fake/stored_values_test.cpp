// Where the record button puts a weight: the first free slot in order, else slot 1, in the
// default number form; nothing at 0.
#include "scales/fake/stored_values.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace quillo::fake {
namespace {

using Slots = std::array<std::string, 4>;

// Copies the four slots into one array, so a single comparison also catches a change to a slot
// that should have been left alone.
Slots slots_of(const shell::AppState& s) { return {s.fake1, s.fake2, s.fake3, s.fake4}; }

shell::AppState with_slots(const Slots& slots) {
    shell::AppState s;
    s.fake1 = slots[0], s.fake2 = slots[1], s.fake3 = slots[2], s.fake4 = slots[3];
    return s;
}

// The records of a case go into the same state one after another. With slot 2 taken, 600 fills
// slot 1 and 700 then goes to slot 3. When all are taken, each record overwrites slot 1, so only
// the last one, "2.50", remains.
TEST(StoredValues, RecordsFillTheFirstFreeSlotElseTheFirst) {
    struct Case {
        Slots before;
        std::vector<double> records;
        Slots after;
        const char* what;
    };
    const Case cases[] = {
        {{"0", "500", "0", "0"}, {600, 700}, {"600", "500", "700", "0"}, "a taken slot is passed over"},
        {{"1", "2", "3", "4"}, {600, 700, 2.5}, {"2.50", "2", "3", "4"}, "all taken: slot 1 every time"},
        {{"", "0", "9", "0"}, {2.5}, {"2.50", "0", "9", "0"}, "an empty slot is free"},
        {{"7", "8", "9", ""}, {600}, {"7", "8", "9", "600"}, "the last one"},
    };
    for (const Case& c : cases) {
        shell::AppState s = with_slots(c.before);
        for (double w : c.records) EXPECT_TRUE(record_weight(s, w)) << c.what;
        EXPECT_EQ(slots_of(s), c.after) << c.what;
    }
}

// Free slots are available here, so it is the zero weight alone that stops the record.
TEST(StoredValues, AZeroReadingRecordsNothing) {
    shell::AppState s = with_slots({"0", "500", "0", "0"});
    EXPECT_FALSE(record_weight(s, 0));
    EXPECT_EQ(slots_of(s), (Slots{"0", "500", "0", "0"}));
}

// Whether a slot is free depends on its text, not its value: "0" and "" are free, while "0.00"
// counts as taken although it is also zero.
TEST(StoredValues, SlotsByNumber) {
    shell::AppState s = with_slots({"a", "b", "c", "d"});
    EXPECT_EQ(stored_slot(s, 3), "c");
    EXPECT_EQ(stored_slot(s, 0), "a") << "a number out of range is slot 1";
    EXPECT_EQ(stored_slot(s, 5), "a");
    EXPECT_TRUE(slot_free("0"));
    EXPECT_TRUE(slot_free(""));
    EXPECT_FALSE(slot_free("0.00"));
}

}  // namespace
}  // namespace quillo::fake
