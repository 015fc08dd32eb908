#include "platform/sdl/gif_first_image.h"

#include "platform/common/byte_order.h"

#include <array>
#include <string>

namespace quillo::platform::sdl {
namespace {

constexpr int kMaxCodes = 4096;

// The image's LZW data, its sub-blocks joined; false when they run past the end.
bool join_sub_blocks(std::string_view b, std::size_t& i, std::string& out) {
    while (i < b.size()) {
        const std::size_t n = byte_at(b, i);
        if (n == 0) {
            ++i;
            return true;
        }
        if (i + 1 + n > b.size()) {
            out.append(b.substr(i + 1));  // what there is still decodes
            i = b.size();
            return true;
        }
        out.append(b.substr(i + 1, n));
        i += 1 + n;
    }
    return !out.empty();
}

// Decodes colour indices into `out` (as many as fit) from LZW data of the given code size; how
// many it decoded.
std::size_t lzw_decode(std::string_view data, int min_size, std::vector<std::uint8_t>& out) {
    // Codes below clear stand for themselves, and clear and end take the next two numbers, so new
    // strings start at clear + 2. With min_size 2, clear is 4, end is 5, the first new string is 6
    // and codes start 3 bits wide.
    const int clear = 1 << min_size, end = clear + 1;
    std::array<std::uint16_t, kMaxCodes> prefix{};
    std::array<std::uint8_t, kMaxCodes> suffix{}, first{};
    std::array<std::uint8_t, kMaxCodes> stack{};
    for (int c = 0; c < clear; ++c) suffix[static_cast<std::size_t>(c)] = first[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c);
    int size = min_size + 1, next = clear + 2, prev = -1;
    std::size_t bit = 0, filled = 0;
    const std::size_t bits = data.size() * 8;
    while (filled < out.size() && bit + static_cast<std::size_t>(size) <= bits) {
        int code = 0;
        // Codes are packed from the lowest bit up and may straddle bytes, so they are gathered bit
        // by bit.
        for (int k = 0; k < size; ++k, ++bit)
            code |= static_cast<int>((byte_at(data, bit / 8) >> (bit % 8)) & 1u) << k;
        if (code == clear) {
            size = min_size + 1, next = clear + 2, prev = -1;
            continue;
        }
        if (code == end) return filled;
        // The first code after a clear has no string before it to extend, so it must be a plain
        // colour and adds nothing to the table.
        if (prev < 0) {
            if (code >= clear) return filled;
            out[filled++] = static_cast<std::uint8_t>(code);
            prev = code;
            continue;
        }
        // A code may be at most the one about to be made; anything higher has no string yet, and
        // decoding ends with what was filled.
        if (code > next || (code == next && next >= kMaxCodes)) return filled;
        // The string of `code` (or, for the code about to be made, prev's and its first byte).
        int at = code == next ? prev : code, depth = 0;
        const std::uint8_t head = first[static_cast<std::size_t>(at)];
        std::uint8_t tail = code == next ? head : 0;
        // Walking the prefixes yields the string backwards, hence the stack. Each prefix is an
        // older code than its entry, so the walk ends, and the chain is shorter than the table.
        while (at >= clear) {
            stack[static_cast<std::size_t>(depth++)] = suffix[static_cast<std::size_t>(at)];
            at = prefix[static_cast<std::size_t>(at)];
        }
        stack[static_cast<std::size_t>(depth++)] = static_cast<std::uint8_t>(at);
        while (depth > 0 && filled < out.size()) out[filled++] = stack[static_cast<std::size_t>(--depth)];
        // If prev is colour 1 and the code equals next, the string is 1 followed by its own first
        // byte: 1, 1.
        if (code == next && filled < out.size()) out[filled++] = tail;
        if (next < kMaxCodes) {
            prefix[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(prev);
            suffix[static_cast<std::size_t>(next)] = code == next ? head : first[static_cast<std::size_t>(code)];
            first[static_cast<std::size_t>(next)] = first[static_cast<std::size_t>(prev)];
            ++next;
            // The width grows as soon as the next code would not fit: with 3-bit codes, when next
            // reaches 8. It stops at 12 bits, which covers all 4096 table entries.
            if (next == 1 << size && size < 12) ++size;
        }
        prev = code;
    }
    return filled;
}

// The row an interlaced image's n-th row goes to.
int interlaced_row(int n, int h) {
    // Each pair is a pass's first row and step. For h = 10 the passes hold 2, 1, 2 and 5 rows, so
    // n = 3 skips the first two passes and lands on row 2.
    const int passes[4][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (const auto& [start, step] : passes) {
        const int rows = start < h ? (h - start + step - 1) / step : 0;
        if (n < rows) return start + n * step;
        n -= rows;
    }
    return n;
}

}  // namespace

std::optional<GifImage> gif_first_image(std::string_view b, std::int64_t max_pixels) {
    if (b.size() < 13 || (b.substr(0, 6) != "GIF87a" && b.substr(0, 6) != "GIF89a")) return std::nullopt;
    std::size_t i = 13;
    std::string_view global;
    if (byte_at(b, 10) & 0x80) {
        // The low three bits give the table's size: 0 means 2 colours in 6 bytes, 7 means 256
        // colours in 768 bytes.
        const std::size_t n = 3u << ((byte_at(b, 10) & 0x07) + 1);
        if (i + n > b.size()) return std::nullopt;
        global = b.substr(i, n);
        i += n;
    }
    int transparent = -1;
    while (i < b.size()) {
        const std::uint32_t block = byte_at(b, i);
        if (block == 0x21) {
            if (i + 2 >= b.size()) return std::nullopt;
            const std::uint32_t label = byte_at(b, i + 1);
            // Graphic control: its transparent colour applies to the image that follows.
            if (label == 0xF9 && i + 7 < b.size() && byte_at(b, i + 2) >= 4)
                transparent = (byte_at(b, i + 3) & 1) ? static_cast<int>(byte_at(b, i + 6)) : -1;
            // Moves onto the first length byte, so the extension's data, graphic control included,
            // is skipped as ordinary sub-blocks.
            i += 2;
            std::string skipped;
            if (!join_sub_blocks(b, i, skipped)) return std::nullopt;
            continue;
        }
        if (block != 0x2C || i + 10 > b.size()) return std::nullopt;
        GifImage img;
        img.w = static_cast<int>(le16(b, i + 5));
        img.h = static_cast<int>(le16(b, i + 7));
        const std::uint32_t flags = byte_at(b, i + 9);
        // The product is taken in 64 bits because two 16-bit sides can multiply past a 32-bit int.
        if (img.w == 0 || img.h == 0 || static_cast<std::int64_t>(img.w) * img.h > max_pixels) return std::nullopt;
        i += 10;
        std::string_view colours = global;
        if (flags & 0x80) {
            const std::size_t n = 3u << ((flags & 0x07) + 1);
            if (i + n > b.size()) return std::nullopt;
            colours = b.substr(i, n);
            i += n;
        }
        if (colours.empty() || i >= b.size()) return std::nullopt;
        const int min_size = static_cast<int>(byte_at(b, i++));
        // The upper bound keeps plain colours within a byte and the starting codes within the
        // decoder's table.
        if (min_size < 2 || min_size > 8) return std::nullopt;
        std::string data;
        if (!join_sub_blocks(b, i, data)) return std::nullopt;
        const std::size_t count = static_cast<std::size_t>(img.w) * static_cast<std::size_t>(img.h);
        std::vector<std::uint8_t> indices(count);
        const std::size_t decoded = lzw_decode(data, min_size, indices);
        img.argb.assign(count, 0);
        const std::size_t entries = colours.size() / 3;
        const bool interlaced = (flags & 0x40) != 0;
        for (int n = 0; n < img.h; ++n) {
            const int row = interlaced ? interlaced_row(n, img.h) : n;
            for (int x = 0; x < img.w; ++x) {
                // k follows the order of the data, while row is where that line belongs in the
                // picture; they differ only for interlaced images.
                const std::size_t k = static_cast<std::size_t>(n) * static_cast<std::size_t>(img.w) + static_cast<std::size_t>(x);
                if (k >= decoded) break;
                const std::uint8_t c = indices[k];
                // An index beyond the colour table leaves its pixel clear instead of reading past
                // the table. With no transparent colour set, -1 matches no index.
                if (c == transparent || c >= entries) continue;
                const std::size_t at = static_cast<std::size_t>(c) * 3;
                img.argb[static_cast<std::size_t>(row) * static_cast<std::size_t>(img.w) + static_cast<std::size_t>(x)] =
                    0xFF000000u | byte_at(colours, at) << 16 | byte_at(colours, at + 1) << 8 | byte_at(colours, at + 2);
            }
        }
        return img;
    }
    return std::nullopt;
}

}  // namespace quillo::platform::sdl
