// The converter's value field: a touch on its right end opens the quick-value list, a touch
// elsewhere asks for the value in the text dialog. The answer is trimmed; a value with a
// symbol is refused, and a new value clears the result.
#pragma once

#include "converter/page_field.h"

namespace quillo::converter {

class txt_from final : public page_field {
public:
    static constexpr const char* kOpeningValue = "1";
    static constexpr const char* kPrompt = "Enter the value to convert from e.g 1.5";
    static constexpr double kQuickValuesDx = 180;  // touches further right open the quick values

    explicit txt_from(shell::App& app);

protected:
    void open() override;
    std::string prompt() const override { return kPrompt; }
    widgets::Verdict check(std::string_view answer) const override;
    void store(const std::string& text) override;
    bool hides_banner() const override { return false; }
    void answered() override;
    std::string shown() const override;
    double text_limit_dx() const override;

protected:
    std::string_view spoken_name() const override { return "Value"; }
};

}  // namespace quillo::converter
