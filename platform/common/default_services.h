// The services a system may lack, as the backend core gives them until a backend serves its
// own: each does the harmless thing, and the ones an app would miss say so once in a note.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace quillo::platform::common {

class BackendCore;

// No camera: the permission is not granted and no photo is taken.
class NoCamera final : public Camera {
public:
    explicit NoCamera(BackendCore& core) : core_(core) {}
    bool camera_permission() const override { return false; }
    void request_camera_permission() override {}
    void start_camera(const std::string& folder, const std::string& file) override;

private:
    BackendCore& core_;
};

// No motion sensor: the device lies flat.
class StillTilt final : public TiltSensor {
public:
    double tilt_y() const override { return 0; }
};

class SilentFeedback final : public Feedback {
public:
    void vibrate(int /*ms*/) override {}
    void play_sound(const std::string& /*name*/) override {}
};

// No network: every request fails, answered in the next frame.
class NoNetwork final : public Network {
public:
    explicit NoNetwork(BackendCore& core) : core_(core) {}
    bool network_up() const override { return false; }
    Handle http_get(const std::string& url) override;
    Handle download_picture(const std::string& url) override;

private:
    BackendCore& core_;
};

// No pictures of the system's own: nothing loads, nothing is drawn off screen.
class NoPictures final : public Pictures {
public:
    PhotoLoad load_photo(const std::string& /*path*/) override { return {}; }  // no picture, at once
    bool picture_size(int /*picture*/, int& /*w*/, int& /*h*/) const override { return false; }
    void free_picture(int /*picture*/) override {}
    int picture_from_sprite(const Sprite* /*sprite*/) override { return 0; }
    int surface_create(int /*w*/, int /*h*/) override { return 0; }
    void surface_draw_picture(int, int, double, double, double) override {}
    int surface_to_picture(int /*surface*/) override { return 0; }
    void surface_free(int /*surface*/) override {}
};

// Time that advances by exactly one frame per frame; the local year; the same seed every run.
class FrameCountClock final : public Clock {
public:
    double now_ms() const override;
    int year() const override;
    std::uint64_t clock_seed() const override { return 1; }
    void frame_begins() override { ++frames_; }

private:
    std::int64_t frames_ = 0;
};

// The year of the local clock.
int local_year();

}  // namespace quillo::platform::common
