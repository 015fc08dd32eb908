/*
 * Presents a byte view to SDL as a readable, seekable stream. bounded_reader() attaches a
 * heap-allocated Reader to the RWops, the callbacks get it back through hidden.unknown.data1, and
 * close() frees both. Reads consult stopped() before copying, and its verdict lands in the
 * caller's ReadLog, where it can still be seen after closing.
 */
#include "platform/sdl/bounded_reader.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace quillo::platform::sdl {
namespace {

struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
    ReadBounds bounds;
    ReadLog* log;
};

Reader& reader_of(SDL_RWops* rw) { return *static_cast<Reader*>(rw->hidden.unknown.data1); }

bool stopped(Reader& r) {
    // Giving up is final: later reads get nothing, even if the flag is cleared.
    if (r.log->gave_up) return true;
    const bool off = r.bounds.called_off && r.bounds.called_off->load(std::memory_order_relaxed);
    if (off || std::chrono::steady_clock::now() >= r.bounds.deadline) r.log->gave_up = true;
    return r.log->gave_up;
}

Sint64 size_of(SDL_RWops* rw) { return static_cast<Sint64>(reader_of(rw).bytes.size()); }

Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
    Reader& r = reader_of(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(r.at)
                                                                             : static_cast<Sint64>(r.bytes.size());
    const Sint64 to = base + offset;
    // The position just past the last byte is allowed, and a read there gets nothing. A refused
    // seek leaves the position as it was.
    if (to < 0 || to > static_cast<Sint64>(r.bytes.size())) return SDL_SetError("seek outside the picture");
    r.at = static_cast<std::size_t>(to);
    return to;
}

size_t read(SDL_RWops* rw, void* out, size_t size, size_t count) {
    Reader& r = reader_of(rw);
    if (size == 0 || count == 0) return 0;
    const std::size_t wanted = size * count;
    // If size * count wrapped around, dividing does not give count back, and wanted is no usable
    // length for the copy and fill below.
    if (wanted / size != count) return 0;
    const std::size_t left = stopped(r) ? 0 : r.bytes.size() - r.at;
    // Only whole items are delivered: with 10 bytes left, size 4 and count 3, two items (8 bytes)
    // are copied, the last 4 bytes of out become 0xFF, and the position moves by 8.
    const std::size_t whole = std::min(count, left / size);
    const std::size_t copied = whole * size;
    std::memcpy(out, r.bytes.data() + r.at, copied);
    std::memset(static_cast<char*>(out) + copied, 0xFF, wanted - copied);
    r.at += copied;
    return whole;
}

size_t write(SDL_RWops*, const void*, size_t, size_t) { return 0; }

int close(SDL_RWops* rw) {
    // The Reader goes first, because its pointer is stored inside rw.
    delete &reader_of(rw);
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

SDL_RWops* bounded_reader(std::string_view bytes, const ReadBounds& bounds, ReadLog& log) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = size_of;
    rw->seek = seek;
    rw->read = read;
    rw->write = write;
    rw->close = close;
    rw->hidden.unknown.data1 = new Reader{bytes, 0, bounds, &log};
    return rw;
}

}  // namespace quillo::platform::sdl
