// The system's dialogs. Each call returns a handle at once; the user's answer (a DialogAnswer,
// platform/answers.h) comes later through Events::take_answers() under that handle. The
// backend core gives all four calls; a backend only presents a dialog (common::BackendCore).
#pragma once

#include <cstdint>
#include <string>

#include "platform/answers.h"

namespace quillo::platform {

enum class DialogKind : std::uint8_t { message, question, text, number };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Handle show_message(const std::string& text) = 0;
    virtual Handle show_question(const std::string& text) = 0;
    virtual Handle get_string(const std::string& prompt, const std::string& initial) = 0;
    // The default is text, so the dialog offers a number exactly as the app shows it ("2.50").
    virtual Handle get_number(const std::string& prompt, const std::string& initial) = 0;
};

}  // namespace quillo::platform
