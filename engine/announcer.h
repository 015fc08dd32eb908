// What a screen reader is told unasked: the live values of the screen (readouts and statuses)
// as they change, spoken calmly. It reads each frame's gathered description, which holds only
// what the user can see now (the current screen, the pop-up on top), so nothing behind a pop-up
// or on another page is ever announced.
//
// The rule, per live value (known by its role and name):
//  - a value is told once it settles: unchanged for kSettleMs (the digital scale holds a reading
//    that stayed put for its stabilisation count of 10 frames);
//  - while it keeps moving it is told at most once every kGapMs, the value of that moment;
//  - a countdown (node.countdown) is told when it starts, not while it counts (its ticks change
//    only its numbers; other words make it a new countdown, told again), and the value it leaves
//    behind when it ends is told as soon as that settles;
//  - a value first seen (a new screen, a page slid in, a pop-up gone) is read with the page,
//    not told; a countdown first seen has just started.
// Several values due in one frame are told together, in reading order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/semantics.h"
#include "platform/view.h"

namespace quillo::engine {

class Announcer {
public:
    static constexpr double kSettleMs = 10 * 1000.0 / platform::kFrameRate;
    static constexpr double kGapMs = 4000;

    // Reads this frame's description at the frame clock's `now_ms` and writes the latest
    // announcement (and its count) into it.
    void hear(platform::Semantics& description, double now_ms);

private:
    struct Live {
        platform::Role role;
        std::string name, value, said;
        double changed_ms = 0;     // when `value` took its present words
        double unsaid_ms = 0;      // when `value` first differed from what was said last
        double said_ms = -1e18;    // when it was told last
        bool counting = false, ending = false, seen = false;
    };
    // Whether `description` holds the live values heard last, in the same order, while none
    // waits to be told: then hearing it again changes nothing.
    bool as_before(const platform::Semantics& description) const;
    void listen(const platform::Semantics& description, double now_ms);
    Live& find(const platform::SemanticNode& node, double now_ms);
    bool due(const Live& l, double now_ms) const;

    std::vector<Live> live_;
    std::string announcement_;
    std::uint32_t count_ = 0;
    bool quiet_ = true;  // no live value waits to be told
};

}  // namespace quillo::engine
