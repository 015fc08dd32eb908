/*
 * Maps slot numbers to the four text fields of the app state through one table of member pointers,
 * which reading, searching and recording all share.
 */
#include "scales/fake/stored_values.h"

#include "shell/helpers.h"

namespace quillo::fake {

namespace {
constexpr std::string shell::AppState::*kSlots[kSlotCount] = {
    &shell::AppState::fake1, &shell::AppState::fake2, &shell::AppState::fake3, &shell::AppState::fake4};

// Numbers such as 0 or 5 fall back to index 0, which keeps every table access in bounds.
int slot_index(int n) { return n >= 1 && n <= kSlotCount ? n - 1 : 0; }
}  // namespace

std::string& stored_slot(shell::AppState& s, int n) { return s.*kSlots[slot_index(n)]; }
const std::string& stored_slot(const shell::AppState& s, int n) { return s.*kSlots[slot_index(n)]; }

bool slot_free(std::string_view value) { return value.empty() || value == "0"; }

int record_slot(const shell::AppState& state) {
    // With fake1 at "500" and fake2 at "0" this returns 2; with all four taken, slot 1 is
    // overwritten.
    for (int n = 1; n <= kSlotCount; ++n)
        if (slot_free(stored_slot(state, n))) return n;
    return 1;
}

bool record_weight(shell::AppState& state, double weight_mg) {
    if (weight_mg == 0) return false;
    stored_slot(state, record_slot(state)) = shell::number_text(weight_mg);
    return true;
}

}  // namespace quillo::fake
