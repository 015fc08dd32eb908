#include "platform/common/picture_survey.h"

#include "platform/common/byte_order.h"

#include <algorithm>
#include <cstdint>

namespace quillo::platform::common {
namespace {

using Format = PictureHeader::Format;

// Every chunk lies wholly inside the file and the end chunk comes: libpng then never reads past
// the data, where a short read would hand it the same bytes again.
bool png_holds_together(std::string_view b) {
    std::size_t i = 8;
    while (i + 12 <= b.size()) {
        const std::uint64_t length = be32(b, i);
        if (length > 0x7FFFFFFFu || i + 12 + length > b.size()) return false;
        if (b.substr(i + 4, 4) == "IEND") return true;
        i += 12 + static_cast<std::size_t>(length);
    }
    return false;
}

bool is_frame_marker(std::uint32_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

// Counts the scans and checks the one frame header. Entropy-coded data runs to the next marker
// that is neither a stuffed 0xFF nor a restart marker.
bool jpeg_holds_together(std::string_view b, int& scans) {
    std::size_t i = 2;
    int frames = 0;
    while (i + 1 < b.size()) {
        if (byte_at(b, i) != 0xFF) return false;
        const std::uint32_t marker = byte_at(b, i + 1);
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        if (marker == 0xD9) return frames == 1;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (i + 4 > b.size()) return false;
        const std::size_t length = be16(b, i + 2);
        if (length < 2 || i + 2 + length > b.size()) return false;
        if (is_frame_marker(marker)) {
            if (++frames > 1 || length < 8) return false;
            const std::uint32_t components = byte_at(b, i + 9);
            if (components != 1 && components != 3 && components != 4) return false;
        }
        i += 2 + length;
        if (marker != 0xDA) continue;
        if (frames == 0) return false;
        ++scans;
        while (i + 1 < b.size()) {
            if (byte_at(b, i) == 0xFF) {
                const std::uint32_t next = byte_at(b, i + 1);
                if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) break;
                i += next == 0xFF ? 1 : 2;
                continue;
            }
            ++i;
        }
    }
    // A file cut short after its scans decodes as far as it goes, as a decoder shows it.
    return frames == 1 && scans > 0;
}

// Sizes every image; `first_end` is where the first image's data ends.
bool gif_holds_together(std::string_view b, long& w, long& h, std::size_t& first_end) {
    std::size_t i = 13;
    const bool global_colours = (byte_at(b, 10) & 0x80) != 0;
    if (global_colours) i += 3u << ((byte_at(b, 10) & 0x07) + 1);
    auto skip_sub_blocks = [&] {
        while (i < b.size() && byte_at(b, i) != 0) i += 1 + byte_at(b, i);
        if (i >= b.size()) return false;
        ++i;
        return true;
    };
    first_end = 0;
    while (i < b.size()) {
        const std::uint32_t block = byte_at(b, i);
        if (block == 0x3B) break;
        if (block == 0x2C) {
            if (i + 10 > b.size()) return false;
            const long image_w = le16(b, i + 5), image_h = le16(b, i + 7);
            // An image that cannot be started (no size, a code size out of range) is refused
            // whole: a decoder that skipped it would read its data as blocks, and an image found
            // there was never sized here.
            if (image_w == 0 || image_h == 0) return false;
            w = std::max(w, image_w);
            h = std::max(h, image_h);
            const std::uint32_t flags = byte_at(b, i + 9);
            // An image without a colour table of its own or the file's has nothing to be
            // coloured with (SDL_image even frees a pointer it never allocated).
            if (!global_colours && !(flags & 0x80)) return false;
            i += 10;
            if (flags & 0x80) i += 3u << ((flags & 0x07) + 1);
            if (i >= b.size()) return false;
            const std::uint32_t code_size = byte_at(b, i++);
            if (code_size < 2 || code_size > 8) return false;
            if (!skip_sub_blocks()) return first_end != 0;
            if (first_end == 0) first_end = i;
            continue;
        }
        if (block != 0x21 || i + 2 >= b.size()) return first_end != 0;
        i += 2;
        if (!skip_sub_blocks()) return first_end != 0;
    }
    return first_end != 0;
}

}  // namespace

std::optional<PictureSurvey> survey_picture(std::string_view bytes) {
    const auto header = read_picture_header(bytes);
    if (!header) return std::nullopt;
    PictureSurvey s{*header, 0, {}};
    switch (header->format) {
        case Format::png:
            if (!png_holds_together(bytes)) return std::nullopt;
            break;
        case Format::jpeg:
            if (!jpeg_holds_together(bytes, s.scans)) return std::nullopt;
            break;
        case Format::gif: {
            std::size_t first_end = 0;
            if (!gif_holds_together(bytes, s.header.width, s.header.height, first_end)) return std::nullopt;
            s.gif_first_image.assign(bytes.substr(0, first_end));
            s.gif_first_image += ';';
            return s;
        }
        case Format::bmp:
            break;
    }
    return s;
}

}  // namespace quillo::platform::common
