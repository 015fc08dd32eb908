// What the frame takes in at its start: the device's input, the keyboard's focus moves and the
// asynchronous services' answers, each in arrival order. The backend core keeps the queues.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/answers.h"
#include "platform/semantics.h"

namespace quillo::platform {

// Input as the device reports it, in view coordinates (0..kViewWidth wide, see view.h).
struct InputEvent {
    enum class Kind : std::uint8_t { press, move, release, right_press, key_back, key_escape };
    InputEvent(Kind k, double x = 0, double y = 0) : kind(k), x(x), y(y) {}
    Kind kind;
    double x, y;
};

class Events {
public:
    virtual ~Events() = default;
    virtual void take_input(std::vector<InputEvent>& out) = 0;
    // The keyboard's moves since the last call: Tab, Enter, the arrows, a focus given outside.
    virtual void take_focus_input(std::vector<FocusInput>& out) = 0;
    // Every answer due now, oldest first.
    virtual void take_answers(std::vector<Answer>& out) = 0;
};

}  // namespace quillo::platform
