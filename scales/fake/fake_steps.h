// The prank scale's rules, apart from any screen: which stored slot a corner of the tare button
// picks, how corners add up during one tare, and the steps by which the reading climbs to the
// target and falls back, with the optional random variation and the small residue.
#pragma once

#include <string>
#include <string_view>

#include "platform/random.h"

namespace quillo::fake {

// The slot (1 to 4) a touch at (x, y) picks by the corner of the button's origin (ox, oy) it lies
// in: 1 top left, 2 top right, 3 bottom left, 4 bottom right. A touch level with the origin
// counts as below it, one in line with it as right of it.
int corner_slot(double x, double y, double ox, double oy);

// The target after a further corner during the same tare: the two amounts added, as text in
// the default number form.
std::string added_target(std::string_view target, std::string_view slot);

// The amount (mg) a stored text holds: its leading number; 0 when it holds none, or a negative
// or non-finite one (only a hand-edited settings file can), so no slot can break the readout.
double stored_amount(std::string_view text);

// The amount (mg) a show button puts on the readout: the stored text's leading number, negative
// ones included (the record button stores a rising beam's weight as one); 0 when it holds none
// or a non-finite one.
double shown_amount(std::string_view text);

// Where one step leaves the reading and whether another step follows.
struct Step {
    double weight;
    bool more;
};

// The first quarter a touch shows at once.
double rise_start(double target);
// One step up by a quarter of the target; on reaching it, the variation (when on) moves the
// reading by up to a twentieth of the target either way, and the rise ends.
Step step_up(double weight, double target, bool vary, platform::Random& random);
// One step down by a quarter of the target, from wherever the reading stands; at zero or below
// the reading ends at 0, or (variation on, one time in three) at a residue below 20 mg.
Step step_down(double weight, double target, bool vary, platform::Random& random);

// The random pauses, in frames: before the first step (up or down) and between later falls,
// 2 to 9; between later rises, 4 to 17.
int short_pause(platform::Random& random);
int rise_pause(platform::Random& random);

}  // namespace quillo::fake
