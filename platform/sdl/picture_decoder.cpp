#include "platform/sdl/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/native/disk_files.h"
#include "platform/sdl/bounded_reader.h"
#include "platform/sdl/gif_first_image.h"
#include "platform/sdl/shrink_pixels.h"

namespace quillo::platform::sdl {
namespace {

// Both sides and the area must fit. Under photo_limits() 10000x6000 is refused, its 60000000
// pixels being above 52000000, while 8000x6000 passes. The product is taken in 64 bits because
// long has only 32 on some platforms.
bool within(long w, long h, const PictureLimits& limits) {
    return w <= limits.max_side && h <= limits.max_side &&
           static_cast<std::int64_t>(w) * static_cast<std::int64_t>(h) <= limits.max_pixels;
}

// Takes over s: it is either returned as it is or freed after conversion. The result is null if s
// was null or the conversion failed.
SDL_Surface* as_argb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

// The one decoder of the surveyed format. (IMG_LoadTyped_RW would first ask every format's own
// sniffer, and a file that fails JPEG's went on to whichever format claimed it next.) GIFs are
// decoded here.
SDL_Surface* load_as(common::PictureHeader::Format format, SDL_RWops* rw) {
    switch (format) {
        case common::PictureHeader::Format::png: return IMG_LoadPNG_RW(rw);
        case common::PictureHeader::Format::jpeg: return IMG_LoadJPG_RW(rw);
        case common::PictureHeader::Format::bmp: return IMG_LoadBMP_RW(rw);
        case common::PictureHeader::Format::gif: break;
    }
    return nullptr;
}

SDL_Surface* gif_surface(std::string_view bytes, std::int64_t max_pixels) {
    auto img = gif_first_image(bytes, max_pixels);
    if (!img) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img->w, img->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    // Copied row by row, because a surface's pitch may be wider than its w * 4 bytes of pixels.
    for (int y = 0; y < img->h; ++y)
        std::memcpy(static_cast<char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    img->argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(img->w),
                    static_cast<std::size_t>(img->w) * 4);
    return s;
}

SDL_Surface* fitted(SDL_Surface* s, common::PixelSize box) {
    if (!s || box.w <= 0 || box.h <= 0) return s;
    const common::PixelSize size = common::fitted_size(s->w, s->h, box.w, box.h);
    if (size.w == s->w && size.h == s->h) return s;
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (small) {
        SDL_LockSurface(s);
        shrink_pixels(static_cast<const std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4,
                      static_cast<std::uint32_t*>(small->pixels), size.w, size.h, small->pitch / 4);
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    return small;
}

}  // namespace

SDL_Surface* decode_bounded(std::string_view bytes, const PictureLimits& limits, const std::atomic<bool>* called_off,
                            bool* too_large) {
    const common::PicturePlan plan = common::plan_picture(bytes, limits);
    if (too_large) *too_large = plan.verdict == common::PicturePlan::Verdict::too_large;
    if (plan.verdict != common::PicturePlan::Verdict::decode) return nullptr;
    const common::PictureSurvey* survey = &plan.survey;  // sized, and within the limits
    if (survey->header.format == common::PictureHeader::Format::gif)
        return fitted(gif_surface(survey->decodable(bytes), limits.max_pixels), limits.fit);
    ReadLog log;
    const ReadBounds bounds{std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.max_ms), called_off};
    SDL_RWops* rw = bounded_reader(survey->decodable(bytes), bounds, log);
    if (!rw) return nullptr;
    SDL_Surface* s = load_as(survey->header.format, rw);
    SDL_RWclose(rw);
    // A decode given up part way holds a part of a picture at most.
    if (s && (log.gave_up || !within(s->w, s->h, limits))) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return fitted(as_argb(s), limits.fit);
}

struct PictureDecoder::Shared {
    Shared(PictureLimits l, Decode d) : limits(l), decode(std::move(d)) {}
    struct Job {
        platform::Handle id;
        std::string bytes;
        std::string path;  // when set, the bytes are this file's
    };
    const PictureLimits limits;
    const Decode decode;
    std::mutex mutex;
    std::condition_variable wake, ended_cv;
    std::deque<Job> jobs;
    std::vector<Decoded> done;
    std::size_t in_flight = 0;
    bool stop = false, ended = false;
    std::atomic<bool> called_off{false};

    void run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stop || !jobs.empty(); });
            if (stop) break;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            if (!job.path.empty()) job.bytes = native::read_whole_file(job.path, kMaxPhotoFileBytes).value_or("");
            bool too_large = false;
            SDL_Surface* s = decode(job.bytes, limits, &called_off, &too_large);
            lock.lock();
            if (stop) {
                SDL_FreeSurface(s);
                break;
            }
            done.push_back(Decoded{job.id, s, too_large});
        }
        ended = true;
        ended_cv.notify_all();
    }
};

PictureDecoder::PictureDecoder(PictureLimits limits, Decode decode)
    : shared_(std::make_shared<Shared>(limits, std::move(decode))) {
    // The thread holds the shared part itself, so it may outlive this object.
    std::thread([s = shared_] { s->run(); }).detach();
}

PictureDecoder::~PictureDecoder() {
    std::unique_lock lock(shared_->mutex);
    shared_->stop = true;
    // Lets a decode in progress give up at its next read instead of running to its deadline.
    shared_->called_off = true;
    shared_->wake.notify_all();
    // Waiting releases the mutex, which the worker needs to set ended. After kEndWaitMs the
    // destructor goes on regardless; jobs not yet begun are dropped.
    shared_->ended_cv.wait_for(lock, std::chrono::milliseconds(kEndWaitMs), [this] { return shared_->ended; });
    for (auto& d : shared_->done) SDL_FreeSurface(d.surface);
    shared_->done.clear();
}

void PictureDecoder::decode(platform::Handle id, std::string bytes) {
    {
        std::lock_guard lock(shared_->mutex);
        ++shared_->in_flight;
        shared_->jobs.push_back(Shared::Job{id, std::move(bytes), {}});
    }
    shared_->wake.notify_one();
}

void PictureDecoder::decode_file(platform::Handle id, std::string path) {
    {
        std::lock_guard lock(shared_->mutex);
        ++shared_->in_flight;
        shared_->jobs.push_back(Shared::Job{id, {}, std::move(path)});
    }
    shared_->wake.notify_one();
}

void PictureDecoder::take(std::vector<Decoded>& out) {
    std::lock_guard lock(shared_->mutex);
    shared_->in_flight -= shared_->done.size();
    // The surface pointers pass to the caller, so done is cleared without freeing them.
    out.insert(out.end(), shared_->done.begin(), shared_->done.end());
    shared_->done.clear();
}

std::size_t PictureDecoder::in_flight() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->in_flight;
}

}  // namespace quillo::platform::sdl
