// What every fuzz target shares: a property check that stops the run with a message, so
// libFuzzer keeps the input that broke it, and a printable form of a text for that message.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quillo::fuzz {

inline std::string printable(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        }
    }
    return out + "\"";
}

[[noreturn]] inline void failed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::abort();
}

}  // namespace quillo::fuzz

#define FUZZ_CHECK(cond) ((cond) ? (void)0 : ::quillo::fuzz::failed(#cond, __FILE__, __LINE__))
