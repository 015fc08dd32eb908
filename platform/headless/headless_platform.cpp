#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/common/picture_limits.h"
#include "platform/native/disk_files.h"
#include "platform/view.h"

namespace quillo::platform::headless {

namespace {
// A saved photo is a small text file naming its size; loading it makes the pixels of photo_pixels().
constexpr const char* kPhotoMagic = "QUILLO-PHOTO";
// Pictures and surfaces are held in memory: a size beyond this is refused.
constexpr std::int64_t kMaxPixels = std::int64_t{8000} * 8000;
}  // namespace

HeadlessPlatform::HeadlessPlatform(std::string data_dir, const TextMetrics& metrics)
    : storage_(std::move(data_dir)), metrics_(metrics) {
    serve_by(*this);
    services_.storage = &storage_;
}

void HeadlessPlatform::show_semantics(const Semantics& semantics) {
    if (semantics.announcements == announcements_seen_) return;
    announcements_seen_ = semantics.announcements;
    announcements_.push_back({semantics.announcement, static_cast<std::int64_t>(frames_), now_ms()});
}

// Time advances only with frames_, not with a real clock, so a run gives the same times however
// fast it executes.
double HeadlessPlatform::now_ms() const {
    return static_cast<double>(frames_) * 1000.0 / kFrameRate;
}


// Makes a picture with a size but no pixels; argb stays empty, so it adds nothing to the held
// count.
int HeadlessPlatform::make_picture(int w, int h) {
    Pixels p;
    p.w = w, p.h = h;
    return make_picture(std::move(p));
}

// The size is counted before the move, which hands the buffer over to the map.
int HeadlessPlatform::make_picture(Pixels pixels) {
    hold_pixels(pixels.argb.size());
    pictures_[++last_picture_] = std::move(pixels);
    return last_picture_;
}

void HeadlessPlatform::hold_pixels(std::size_t n) {
    pixels_held_ += n;
    peak_pixels_held_ = std::max(peak_pixels_held_, pixels_held_);
}

// An unknown or already freed id is ignored, so the count drops once per picture. The size must be
// read before the entry is erased.
void HeadlessPlatform::free_picture(int picture) {
    auto it = pictures_.find(picture);
    if (it == pictures_.end()) return;
    drop_pixels(it->second.argb.size());
    pictures_.erase(it);
}

// Null means either an unknown id or a picture that has only a size; picture_size() tells the two
// apart.
const Pixels* HeadlessPlatform::picture_pixels(int picture) const {
    auto it = pictures_.find(picture);
    return it == pictures_.end() || !it->second.has_pixels() ? nullptr : &it->second;
}

Pixels HeadlessPlatform::photo_pixels(int w, int h) {
    Pixels p;
    p.w = w, p.h = h;
    p.argb.resize(static_cast<std::size_t>(w) * h);
    // The marks are a sixth of each side but at least one pixel: white at the top left, black at
    // the top right, none below, so a turned or mirrored photo can be recognised.
    const int bw = std::max(1, w / 6), bh = std::max(1, h / 6);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Red rises from left to right and green from top to bottom: at w 100 the last column
            // gives 99 * 255 / 99 = 255. The max keeps a side of one pixel from dividing by zero.
            std::uint32_t c = 0xFF000000u | (std::uint32_t(x * 255 / std::max(1, w - 1)) << 16) |
                              (std::uint32_t(y * 255 / std::max(1, h - 1)) << 8) | 0x60u;
            if (y < bh && x < bw) c = 0xFFFFFFFFu;
            else if (y < bh && x >= w - bw) c = 0xFF000000u;
            p.argb[static_cast<std::size_t>(y) * w + x] = c;
        }
    return p;
}

// A scripted photo is known by its size alone: the window's rule for a photo of that size, at once.
PhotoLoad HeadlessPlatform::load_photo(const std::string& path) {
    PhotoLoad load;
    auto text = storage_.read_file(path);
    if (!text) return load;
    int w = 0, h = 0;
    char magic[16] = {};
    if (std::sscanf(text->c_str(), "%15s %d %d", magic, &w, &h) != 3 || std::string(magic) != kPhotoMagic || w <= 0 ||
        h <= 0)
        return load;
    const common::PicturePlan plan =
        common::plan_surveyed({{common::PictureHeader::Format::jpeg, w, h}, 0, {}}, common::photo_limits());
    load.now.too_large = plan.verdict == common::PicturePlan::Verdict::too_large;
    if (plan.verdict != common::PicturePlan::Verdict::decode) return load;
    load.now.ok = true;
    load.now.picture = make_picture(photo_pixels(plan.kept.w, plan.kept.h));
    load.now.width = plan.kept.w;
    load.now.height = plan.kept.h;
    return load;
}

bool HeadlessPlatform::picture_size(int picture, int& w, int& h) const {
    auto it = pictures_.find(picture);
    if (it == pictures_.end()) return false;
    w = it->second.w;
    h = it->second.h;
    return true;
}

int HeadlessPlatform::picture_from_sprite(const Sprite* sprite) {
    return sprite ? make_picture(sprite->width, sprite->height) : 0;
}

// Unlike a picture made from a size alone, a surface holds its pixels from the start, so it counts
// as held before anything is drawn.
int HeadlessPlatform::surface_create(int w, int h) {
    if (w <= 0 || h <= 0 || static_cast<std::int64_t>(w) * h > kMaxPixels) return 0;
    Surface s;
    s.pixels.w = w, s.pixels.h = h;
    s.pixels.argb.assign(static_cast<std::size_t>(w) * h, 0u);  // cleared: transparent
    hold_pixels(s.pixels.argb.size());
    surfaces_[++last_surface_] = std::move(s);
    return last_surface_;
}

void HeadlessPlatform::surface_draw_picture(int surface, int picture, double x, double y, double angle) {
    auto it = surfaces_.find(surface);
    auto pic = pictures_.find(picture);
    if (it == surfaces_.end() || pic == pictures_.end()) return;
    // A draw is counted even when the picture has no pixels, but painted is set only after pixels
    // were drawn.
    ++it->second.draws;
    if (!pic->second.has_pixels()) return;
    draw_turned(pic->second, it->second.pixels, x, y, angle);
    it->second.painted = true;
}

int HeadlessPlatform::surface_to_picture(int surface) {
    auto it = surfaces_.find(surface);
    if (it == surfaces_.end()) return 0;
    const Pixels& p = it->second.pixels;
    // A painted surface is copied, so both buffers count until each is freed: 100 x 50 then holds
    // 10000 pixels. An unpainted one yields just its size.
    return it->second.painted ? make_picture(p) : make_picture(p.w, p.h);
}

void HeadlessPlatform::surface_free(int surface) {
    auto it = surfaces_.find(surface);
    if (it == surfaces_.end()) return;
    drop_pixels(it->second.pixels.argb.size());
    surfaces_.erase(it);
}

// Nothing is sent. requested_ keeps the url after the request is taken, while pending_ holds it
// only until take_request() removes it.
Handle HeadlessPlatform::http_get(const std::string& url) {
    const Handle id = next_handle();
    requested_.push_back(url);
    pending_.push_back({id, false, url});
    return id;
}

Handle HeadlessPlatform::download_picture(const std::string& url) {
    const Handle id = next_handle();
    requested_.push_back(url);
    pending_.push_back({id, true, url});
    return id;
}

// Takes the oldest request of the wanted kind and leaves the others in order; nullopt when none
// waits.
std::optional<PendingRequest> HeadlessPlatform::take_request(bool image) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingRequest& r) { return r.image == image; });
    if (it == pending_.end()) return std::nullopt;
    PendingRequest r = *it;
    pending_.erase(it);
    return r;
}

// kNoHandle stands for the first dialog in the list. The pointer refers into dialogs_, so it must
// not be kept once that dialog is closed.
const OpenDialog* HeadlessPlatform::find_dialog(Handle id) const {
    if (dialogs_.empty()) return nullptr;
    if (id == kNoHandle) return &dialogs_.front();
    for (const auto& d : dialogs_)
        if (d.id == id) return &d;
    return nullptr;
}

void HeadlessPlatform::close_dialog(Handle id) {
    std::erase_if(dialogs_, [&](const OpenDialog& d) { return d.id == id; });
}


void HeadlessPlatform::start_camera(const std::string& folder, const std::string& file) {
    ++camera_started_;
    photo_path_ = folder + "/" + file;
}

bool HeadlessPlatform::deliver_photo(int w, int h) {
    if (!photo_path_) return false;
    const std::string path = *photo_path_;
    const std::string folder = path.substr(0, path.find_last_of('/'));
    std::error_code ec;
    std::filesystem::create_directories(resolve(folder), ec);
    char content[64];
    std::snprintf(content, sizeof content, "%s %d %d\n", kPhotoMagic, w, h);
    storage_.write_file(path, content);
    photo_path_.reset();
    return true;
}

}  // namespace quillo::platform::headless
