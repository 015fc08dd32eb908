// Numbers written as a picture file's bytes, for tests that build their own small files.
#pragma once

#include <cstdint>
#include <string>

namespace quillo::testing {

inline std::string be16(std::uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
inline std::string be32(std::uint32_t v) { return be16(v >> 16) + be16(v & 0xFFFF); }
inline std::string le16(std::uint32_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

}  // namespace quillo::testing
