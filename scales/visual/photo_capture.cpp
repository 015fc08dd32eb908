#include "scales/visual/photo_capture.h"

#include "scales/visual/photo_backdrop.h"

namespace quillo::visual {
namespace {
constexpr char kNoPhoto[] = "Unable to find the photo sorry..";
constexpr char kStandInPhoto[] = "spr_photo_standin";

// Said of a photo refused for its size, with the size the camera may take it at.
std::string too_large_message() {
    const auto megapixels = static_cast<long>(platform::kMaxPhotoPixels / 1'000'000);
    return "The photo is too large sorry.. Please take it at " + std::to_string(megapixels) +
           " megapixels or less.";
}

using Photo = shell::SystemVariant::Photo;
// A system without photos holds the device against the apparatus: there is no camera to ask
// for and no photo file to look for.
bool never_takes_photos(const shell::App& app) { return app.variant().photo == Photo::none; }
}  // namespace

void camera_start(shell::App& app) {
    platform::Platform& p = app.platform;
    if (!p.camera().camera_permission()) {
        p.camera().request_camera_permission();
        return;
    }
    if (app.variant().photo == Photo::camera) p.camera().start_camera(app.state.camera_filepath, app.state.camera_filename);
}

void permission_check(shell::App& app) {
    if (never_takes_photos(app)) return;
    if (!app.platform.camera().camera_permission()) app.platform.camera().request_camera_permission();
}

void photo_load(shell::App& app, PhotoBackdrop& holder) {
    platform::Platform& p = app.platform;
    if (never_takes_photos(app) || app.state.istablet) return;
    const std::string path = app.state.camera_filepath + "/" + app.state.camera_filename;
    if (!p.storage().file_exists(path)) {
        app.engine.show_notice(kNoPhoto);
        return;
    }
    if (app.variant().photo == Photo::stand_in) {
        const int photo = p.pictures().picture_from_sprite(app.engine.picture(kStandInPhoto));
        if (photo == 0) app.engine.show_notice(kNoPhoto);
        else holder.hold(photo);
        return;
    }
    // Decoded off the frame thread: the holder keeps what it holds until the new photo has come,
    // so a file that is no picture (or too large a one) keeps the old photo. The old three are
    // released before the new copies are made, so at most four pictures are held at once: the
    // old three and the new photo, or the new three and the surface that turns it.
    app.engine.load_photo(holder, holder.loading, path, [&app, &holder, path](const platform::PictureReply& r) {
        if (!r.ok) {
            app.engine.show_notice(r.too_large ? too_large_message() : kNoPhoto);
            return;
        }
        app.platform.storage().delete_file(path);
        holder.hold(r.picture);
    });
}

}  // namespace quillo::visual
