#include "platform/sdl/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/picture_header.h"

namespace quillo::platform::sdl {

SDL_Surface* decode_bounded(const std::string& bytes, long max_side) {
    if (!picture_within(bytes, max_side)) return nullptr;
    const auto header = read_picture_header(bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadTyped_RW(rw, 1, header->type_name());
    if (!s) return nullptr;
    // The decoder may still find a frame larger than the header said.
    if (s->w > max_side || s->h > max_side) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

PictureDecoder::PictureDecoder(long max_side) : max_side_(max_side), thread_([this] { run(); }) {}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
    for (auto& d : done_) SDL_FreeSurface(d.surface);
}

void PictureDecoder::decode(platform::Handle id, std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        ++in_flight_;
        jobs_.push_back(Job{id, std::move(bytes)});
    }
    wake_.notify_one();
}

void PictureDecoder::take(std::vector<Decoded>& out) {
    std::lock_guard lock(mutex_);
    in_flight_ -= done_.size();
    out.insert(out.end(), done_.begin(), done_.end());
    done_.clear();
}

std::size_t PictureDecoder::in_flight() const {
    std::lock_guard lock(mutex_);
    return in_flight_;
}

void PictureDecoder::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        SDL_Surface* s = decode_bounded(job.bytes, max_side_);
        lock.lock();
        done_.push_back(Decoded{job.id, s});
    }
}

}  // namespace quillo::platform::sdl
