// The text fields' validation rules on any typed answer: what a rule stores passes that field's
// own tests, and a refusal carries the field's error message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "shell/helpers.h"
#include "widgets/field_rules.h"

namespace w = quillo::widgets;
using Kind = w::Verdict::Kind;

// Each rule is run on the same raw bytes, empty input included, and its verdict is checked one
// kind at a time: the kind decides what the text may hold.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);

    const w::Verdict weight = w::check_calweight(answer);
    // A weight is stored exactly as typed or replaced by the fixed "6000"; any other rewriting
    // stops the run.
    if (weight.kind == Kind::store) FUZZ_CHECK(weight.text == "6000" || (weight.text == answer && !quillo::shell::has_symbols(answer)));
    if (weight.kind == Kind::refuse) FUZZ_CHECK(weight.text == "Error: contains symbols!");
    if (weight.kind == Kind::keep) FUZZ_CHECK(answer == " ");

    const w::Verdict decimals = w::check_decimals(answer);
    if (decimals.kind == Kind::store) {
        // Unlike the weight, this text is not compared with the answer, so the rule may store
        // something other than what was typed, as long as no blank or point is left in it.
        FUZZ_CHECK(decimals.text.find_first_of(" .") == std::string::npos);
        FUZZ_CHECK(!quillo::shell::has_symbols(decimals.text) && !w::has_letters(decimals.text));
        // The limit is inclusive: "3" passes, "4" would stop the run.
        FUZZ_CHECK(quillo::shell::text_number(decimals.text) <= 3);
    }
    if (decimals.kind == Kind::refuse) FUZZ_CHECK(decimals.text == "Error: Integer only!");

    const w::Verdict stored = w::check_stored_value(answer);
    if (stored.kind == Kind::store)
        FUZZ_CHECK(stored.text == "0" || (w::has_digits(stored.text) && !quillo::shell::has_symbols(stored.text) &&
                                          !w::has_letters(stored.text)));
    if (stored.kind == Kind::refuse) FUZZ_CHECK(stored.text == "Error: Numbers only!");
    // A single blank, which the weight rule may keep, must be stored or refused here.
    FUZZ_CHECK(stored.kind != Kind::keep);
    return 0;
}
