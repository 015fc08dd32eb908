// Any bytes as a downloaded picture or a photo, through the whole decoder path: the survey, the
// bounded reader, SDL_image's decoders, the conversion and the shrink. Run with a small memory
// limit (-malloc_limit_mb=256): no input may make the decoder allocate or work without bound.
// The target's own limits are smaller than the app's so that each run stays quick; the path is
// the same.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/sdl/picture_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillo::platform::common::PictureLimits;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool as_photo = size > 0 && (data[size - 1] & 1);
    PictureLimits limits = as_photo ? quillo::platform::common::photo_limits() : quillo::platform::common::download_limits();
    limits.max_side = 1024;
    limits.max_pixels = std::int64_t{1024} * 1024;
    limits.max_ms = 2000;
    limits.fit = as_photo ? quillo::platform::common::PixelSize{300, 300} : quillo::platform::common::PixelSize{200, 100};
    SDL_Surface* s = quillo::platform::sdl::decode_bounded(bytes, limits);
    if (s) {
        FUZZ_CHECK(s->format->format == SDL_PIXELFORMAT_ARGB8888);
        FUZZ_CHECK(s->w > 0 && s->h > 0 && s->w <= limits.max_side && s->h <= limits.max_side);
        FUZZ_CHECK(s->w <= limits.fit.w && s->h <= limits.fit.h);
        SDL_FreeSurface(s);
    }
    return 0;
}
