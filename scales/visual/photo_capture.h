// Taking the photos of photo mode: the camera and its permission, and the photo-load step that
// takes the saved photo file into the photo holder (and deletes it).
#pragma once

#include "shell/app.h"

namespace quillo::visual {

class PhotoBackdrop;

// Starts the camera on the photo path when the permission is granted (Android); asks for the
// permission otherwise. Reports nothing back: the steps go on with the app's own question.
void camera_start(shell::App& app);
// Asks for the camera permission when it is not granted, on the systems that take photos.
void permission_check(shell::App& app);
// The photo-load step. Nothing on iOS, Windows Phone and tablets; "Unable to find the photo sorry.."
// when there is no file, or one that is no picture, and a message of its own for a photo of more
// than platform::kMaxPhotoPixels (the photo held stays then). On Windows one of the app's own
// pictures stands in for the photo and the file stays; elsewhere the photo is decoded off the
// frame thread, the screen going on meanwhile, and the file is deleted once it has loaded.
void photo_load(shell::App& app, PhotoBackdrop& holder);

}  // namespace quillo::visual
