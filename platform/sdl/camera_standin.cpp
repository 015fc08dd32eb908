#include "platform/sdl/camera_standin.h"

#include <filesystem>

namespace quillo::platform::sdl {

bool CameraStandIn::take_photo(const std::string& path) const {
    if (setup_.image.empty() || !setup_.permission) return false;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Through a neighbour file, so the app never finds half a photo.
    const fs::path part = target.string() + ".part";
    if (!fs::copy_file(setup_.image, part, fs::copy_options::overwrite_existing, ec)) return false;
    fs::rename(part, target, ec);
    if (ec) fs::remove(part, ec);
    return !ec;
}

}  // namespace quillo::platform::sdl
