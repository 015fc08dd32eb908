// The camera: the permission as the system holds it, and a photo taken into a file.
#pragma once

#include <string>

namespace quillo::platform {

class Camera {
public:
    virtual ~Camera() = default;
    virtual bool camera_permission() const = 0;
    // Shows the system's question.
    virtual void request_camera_permission() = 0;
    // Takes a photo into folder/file. The app looks for the file when the user says the photo is
    // taken, so the camera gives no answer of its own.
    virtual void start_camera(const std::string& folder, const std::string& file) = 0;
};

}  // namespace quillo::platform
