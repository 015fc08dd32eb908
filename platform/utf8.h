// The one test every text walker needs: whether a byte continues a UTF-8 character, so texts are
// counted, cut and stepped through by characters, never inside one.
#pragma once

namespace quillo::platform {

inline bool is_utf8_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace quillo::platform
