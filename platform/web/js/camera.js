// The camera: the browser's photo picker (an <input type=file capture>), which on a phone opens
// the camera; a photo is kept for the visit under the path the app gave, as one of its files.
/* global Module, QW */

Object.assign(QW, {
  photos: new Map(),  // path -> ImageBitmap, for this visit (photos are too large for local storage)

  cameraStart: function (id, path) {
    var done = function (ok, w, h) { Module._quillo_web_camera_done(id, ok, w, h); };
    // A picker opens only in a user's gesture (a tap moments ago); otherwise it never would.
    if (navigator.userActivation && !navigator.userActivation.isActive) {
      QW.note('quillo: camera in this browser: the photo picker opens only right after a tap');
      done(0, 0, 0);
      return;
    }
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = 'image/*';
    input.setAttribute('capture', 'environment');
    input.hidden = true;
    var answered = false;
    var answer = function (ok, w, h) {
      if (answered) return;
      answered = true;
      input.remove();
      done(ok, w, h);
    };
    input.addEventListener('cancel', function () { answer(0, 0, 0); });
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      if (!file) { answer(0, 0, 0); return; }
      createImageBitmap(file).then(function (bmp) {
        QW.photos.set(path, bmp);
        answer(1, bmp.width, bmp.height);
      }, function () { answer(0, 0, 0); });
    });
    document.body.appendChild(input);
    input.click();
  },

  photoPicture: function (path) {
    var bmp = QW.photos.get(path);
    if (!bmp) return 0;
    return QW.copyAsPicture(bmp, bmp.width, bmp.height);
  }
});
