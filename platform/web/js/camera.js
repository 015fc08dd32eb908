// The camera: the browser's photo picker (an <input type=file capture>), which on a phone opens
// the camera; a photo is kept for the visit under the path the app gave, as one of its files,
// and decoded only when the app loads it: off the page's thread, within the photo limits, at the
// size the app keeps it at.
/* global Module, QW */

Object.assign(QW, {
  photos: new Map(),  // path -> the photo file's bytes, for this visit (too large for local storage)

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
      file.arrayBuffer().then(function (buffer) {
        var bytes = new Uint8Array(buffer), plan = QW.picturePlan(bytes, true);
        if (plan.verdict === 'refused') { answer(0, 0, 0); return; }
        QW.photos.set(path, bytes);  // one too large is kept too: the app says so when it loads it
        answer(1, plan.w, plan.h);
      }, function () { answer(0, 0, 0); });
    });
    document.body.appendChild(input);
    input.click();
  },

  photoLoad: function (id, path) {
    var done = function (picture, w, h, tooLarge) { Module._quillo_web_photo_done(id, picture, w, h, tooLarge); };
    var bytes = QW.photos.get(path);
    var plan = bytes ? QW.picturePlan(bytes, true) : { verdict: 'refused' };
    if (plan.verdict !== 'decode') { done(0, 0, 0, plan.verdict === 'too large' ? 1 : 0); return; }
    QW.decodePlanned(plan).then(function (bmp) {
      done(QW.addPicture(bmp, bmp.width, bmp.height), bmp.width, bmp.height, 0);
    }, function () { done(0, 0, 0, 0); });
  }
});
