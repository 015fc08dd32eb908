// The four stored values fake1 to fake4 that the fake scale shows: a slot by its number, which
// slots are free, and where the record button puts a weight.
#pragma once

#include <string>
#include <string_view>

#include "shell/app_state.h"

namespace quillo::fake {

inline constexpr int kSlotCount = 4;

// Slot n (1 to 4) of the state; any other n is slot 1.
std::string& stored_slot(shell::AppState& state, int n);
const std::string& stored_slot(const shell::AppState& state, int n);

// A slot is free while it holds "0" or nothing.
bool slot_free(std::string_view value);

// The slot a record fills: the first free one in the order 1 to 4, else slot 1.
int record_slot(const shell::AppState& state);

// Records the weight on show (mg) into that slot in the default number form (600 is "600",
// 2.5 is "2.50"). A weight of 0 records nothing: false.
bool record_weight(shell::AppState& state, double weight_mg);

}  // namespace quillo::fake
