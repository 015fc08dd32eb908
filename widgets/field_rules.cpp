#include "widgets/field_rules.h"

#include "shell/helpers.h"
#include "shell/setting_numbers.h"
#include "shell/settings.h"

namespace quillo::widgets {

bool has_letters(std::string_view text) {
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

bool has_digits(std::string_view text) {
    for (char c : text)
        if (c >= '0' && c <= '9') return true;
    return false;
}

Verdict check_calweight(std::string_view answer) {
    if (answer.empty()) return Verdict::store(std::string(shell::settings::calweight.fallback));  // back to the default
    if (answer == " ") return Verdict::keep();
    if (shell::has_symbols(answer)) return Verdict::refuse("Error: contains symbols!");
    return Verdict::store(std::string(answer));
}

Verdict check_decimals(std::string_view answer) {
    if (answer == " ") return Verdict::keep();
    if (answer.find_first_of(" .") != std::string_view::npos || shell::has_symbols(answer) || has_letters(answer))
        return Verdict::refuse("Error: Integer only!");
    if (shell::text_number(answer) > shell::kMostDecimals) return Verdict::store(std::to_string(shell::kMostDecimals));
    return Verdict::store(std::string(answer));
}

Verdict check_stored_value(std::string_view answer) {
    if (answer.empty()) return Verdict::store("0");
    // Requiring a digit refuses a lone blank, which the other two rules keep.
    if (!has_digits(answer) || shell::has_symbols(answer) || has_letters(answer))
        return Verdict::refuse("Error: Numbers only!");
    return Verdict::store(std::string(answer));
}

Verdict check_answer(shell::AnswerRule rule, std::string_view answer) {
    switch (rule) {
        case shell::AnswerRule::calweight: return check_calweight(answer);
        case shell::AnswerRule::decimals: return check_decimals(answer);
        case shell::AnswerRule::stored_value: return check_stored_value(answer);
        case shell::AnswerRule::as_typed: break;
    }
    return Verdict::store(std::string(answer));
}

}  // namespace quillo::widgets
