#include "scales/visual/photo_capture.h"

#include "scales/visual/photo_backdrop.h"

namespace quillo::visual {
namespace {
constexpr char kNoPhoto[] = "Unable to find the photo sorry..";
constexpr char kStandInPhoto[] = "spr_photo_standin";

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
    const bool stand_in = app.variant().photo == Photo::stand_in;
    // Loaded before the old pictures go, so a file that is no picture keeps the old photo. The
    // old three are released before the new copies are made, so at most four full-size
    // pictures are held at once: the old three and the new photo, or the new three and the
    // surface that turns it.
    const int photo = stand_in ? p.pictures().picture_from_sprite(app.engine.picture(kStandInPhoto)) : p.pictures().load_picture(path);
    if (photo == 0) {
        app.engine.show_notice(kNoPhoto);
        return;
    }
    if (!stand_in) p.storage().delete_file(path);
    holder.hold(photo);
}

}  // namespace quillo::visual
