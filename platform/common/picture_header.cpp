#include "platform/common/picture_header.h"

#include "platform/common/byte_order.h"

#include <algorithm>
#include <cstdint>

namespace quillo::platform::common {
namespace {

using Format = PictureHeader::Format;

std::uint32_t le32(std::string_view b, std::size_t i) { return le16(b, i) | le16(b, i + 2) << 16; }

std::optional<PictureHeader> sized(Format f, long w, long h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    return PictureHeader{f, w, h};
}

std::optional<PictureHeader> png(std::string_view b) {
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return sized(Format::png, static_cast<long>(be32(b, 16)), static_cast<long>(be32(b, 20)));
}

std::optional<PictureHeader> jpeg(std::string_view b) {
    // Segments after SOI until the first frame header (SOF0..SOF15 but DHT, JPG and DAC).
    std::size_t i = 2;
    while (i + 1 < b.size()) {
        if (byte_at(b, i) != 0xFF) return std::nullopt;
        const std::uint32_t marker = byte_at(b, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length follows
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end or scan before any frame
        if (i + 4 > b.size()) return std::nullopt;
        const std::size_t length = be16(b, i + 2);
        if (length < 2) return std::nullopt;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (i + 9 > b.size()) return std::nullopt;
            return sized(Format::jpeg, static_cast<long>(be16(b, i + 7)), static_cast<long>(be16(b, i + 5)));
        }
        i += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureHeader> gif(std::string_view b) {
    // The logical screen, then the first image, which the decoder makes a surface of its own size.
    if (b.size() < 13) return std::nullopt;
    long w = le16(b, 6), h = le16(b, 8);
    std::size_t i = 13;
    if (byte_at(b, 10) & 0x80) i += 3u << ((byte_at(b, 10) & 0x07) + 1);
    while (i < b.size()) {
        const std::uint32_t block = byte_at(b, i);
        if (block == 0x2C) {
            if (i + 9 > b.size()) return std::nullopt;
            w = std::max<long>(w, le16(b, i + 5));
            h = std::max<long>(h, le16(b, i + 7));
            return sized(Format::gif, w, h);
        }
        if (block != 0x21 || i + 2 >= b.size()) return std::nullopt;
        i += 2;  // introducer and label, then sub-blocks to an empty one
        while (i < b.size() && byte_at(b, i) != 0) i += 1 + byte_at(b, i);
        ++i;
    }
    return std::nullopt;
}

std::optional<PictureHeader> bmp(std::string_view b) {
    if (b.size() < 18) return std::nullopt;
    const std::uint32_t info = le32(b, 14);
    if (info == 12) {  // OS/2 core header: 16-bit sizes
        if (b.size() < 22) return std::nullopt;
        return sized(Format::bmp, static_cast<long>(le16(b, 18)), static_cast<long>(le16(b, 20)));
    }
    if (info < 40 || b.size() < 26) return std::nullopt;
    const auto w = static_cast<std::int32_t>(le32(b, 18));
    const auto h = static_cast<std::int32_t>(le32(b, 22));
    // A negative height is a top-down picture of that many rows.
    const long rows = h == INT32_MIN ? 0 : h < 0 ? -static_cast<long>(h) : h;
    return sized(Format::bmp, w, rows);
}

}  // namespace

const char* PictureHeader::type_name() const {
    switch (format) {
        case Format::png: return "PNG";
        case Format::jpeg: return "JPG";
        case Format::gif: return "GIF";
        case Format::bmp: return "BMP";
    }
    return "";
}

std::optional<PictureHeader> read_picture_header(std::string_view b) {
    if (b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return png(b);
    if (b.size() >= 3 && byte_at(b, 0) == 0xFF && byte_at(b, 1) == 0xD8 && byte_at(b, 2) == 0xFF) return jpeg(b);
    if (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a") return gif(b);
    if (b.substr(0, 2) == "BM") return bmp(b);
    return std::nullopt;
}

}  // namespace quillo::platform::common
