// The validation rules of the text fields: what a typed answer does to a field's value. Each
// rule is a pure function of the answer, so a field kind is one function and a table of cases;
// a setting's row names its rule (shell::AnswerRule).
#pragma once

#include <string>
#include <string_view>

#include "shell/settings_model.h"

namespace quillo::widgets {

// The outcome of one answer: store `text` as the value, keep the value as it is, or refuse
// the answer with the error message `text` (the value stays as it is).
struct Verdict {
    enum class Kind { store, keep, refuse };
    Kind kind = Kind::keep;
    std::string text;

    static Verdict store(std::string text) { return {Kind::store, std::move(text)}; }
    static Verdict keep() { return {Kind::keep, {}}; }
    static Verdict refuse(std::string message) { return {Kind::refuse, std::move(message)}; }
    friend bool operator==(const Verdict&, const Verdict&) = default;
};

// True when the text holds one of the letters A to Z or a to z.
bool has_letters(std::string_view text);
// True when the text holds one of the digits 0 to 9.
bool has_digits(std::string_view text);

// Calibration weight: empty means the stock 6000 mg, a single blank is a slip of the thumb.
Verdict check_calweight(std::string_view answer);
// Decimal places: a whole count, at most shell::kMostDecimals; empty is allowed (the placeholder
// shows again).
Verdict check_decimals(std::string_view answer);
// A stored reading of the fake scale: a number; empty means 0.
Verdict check_stored_value(std::string_view answer);

// The answer through the rule a setting's row names; as_typed stores it as it is.
Verdict check_answer(shell::AnswerRule rule, std::string_view answer);

}  // namespace quillo::widgets
