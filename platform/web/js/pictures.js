// The app's pictures (downloaded, photographed, copied from a sprite or a surface) and its
// surfaces, the canvases it draws pictures onto: both live in the page, known to the app by ids
// that are never 0. A picture from outside is decoded only as the app's rule allows.
/* global Module, QW, _free, _malloc, HEAP32, HEAPU8 */

Object.assign(QW, {
  pictures: new Map(),        // id -> { image, w, h }
  nextPicture: 1,
  surfaces: new Map(),        // id -> canvas
  nextSurface: 1,

  addPicture: function (image, w, h) {
    var id = QW.nextPicture++;
    QW.pictures.set(id, { image: image, w: w, h: h });
    return id;
  },

  // A picture or surface the app let go gives its pixels back at once (a photo's are megabytes),
  // not when the page's memory is next collected.
  release: function (image) {
    if (!image) return;
    if (image.close) image.close();
    else image.width = image.height = 0;
  },

  freePicture: function (id) {
    var p = QW.pictures.get(id);
    if (p) QW.release(p.image);
    QW.pictures.delete(id);
  },

  canvasOf: function (w, h) {
    var c = document.createElement('canvas');
    c.width = Math.max(1, w);
    c.height = Math.max(1, h);
    return c;
  },

  // A new picture holding a copy of an image (a canvas or a bitmap) at its own size.
  copyAsPicture: function (image, w, h) {
    var c = QW.canvasOf(w, h);
    c.getContext('2d').drawImage(image, 0, 0);
    return QW.addPicture(c, w, h);
  },

  // What the app's rule allows of a picture's bytes (the window's own: its size, its scans, its
  // structure, platform/common/picture_limits.h), before the browser's decoder sees any of it:
  // { verdict: 'decode' | 'too large' | 'refused', w, h (its size), keptW, keptH, bytes (to decode) }.
  // The bytes are copied into the app's memory once for the survey (a copy that memory keeps
  // the room of, for good); a picture to decode is then decoded from `body` itself, a GIF from
  // the copy the app gives back of its first image.
  picturePlan: function (body, photo) {
    var p = QW.newBytes(body), out = _malloc(24);
    var copy = Module._quillo_web_picture_plan(p, body.length, photo ? 1 : 0, out);
    var o = HEAP32.subarray(out >> 2, (out >> 2) + 6);
    var plan = { verdict: ['refused', 'decode', 'too large'][o[0]], w: o[1], h: o[2], keptW: o[3], keptH: o[4], bytes: null };
    if (copy) plan.bytes = HEAPU8.slice(copy, copy + o[5]);
    else if (plan.verdict === 'decode') plan.bytes = body;
    _free(copy);
    _free(out);
    _free(p);
    return plan;
  },

  // The picture a plan lets through, decoded by the browser off the page's thread at the size it
  // is kept at. One kept at less than half its size is first decoded at half (each pixel the mean
  // of four): the browser's finer shrink keeps a third more of the whole picture beside it while
  // it works, a photo's tens of megabytes, while the halving keeps only the half.
  decodePlanned: function (plan) {
    var blob = new Blob([plan.bytes]);
    if (plan.keptW >= plan.w && plan.keptH >= plan.h) return createImageBitmap(blob);
    var kept = { resizeWidth: plan.keptW, resizeHeight: plan.keptH, resizeQuality: 'high' };
    var halfW = Math.ceil(plan.w / 2), halfH = Math.ceil(plan.h / 2);
    if (plan.keptW > halfW || plan.keptH > halfH) return createImageBitmap(blob, kept);
    return createImageBitmap(blob, { resizeWidth: halfW, resizeHeight: halfH, resizeQuality: 'low' }).then(function (half) {
      var done = function () { half.close(); };
      return createImageBitmap(half, kept).finally(done);
    });
  },

  spritePicture: function (id) {
    var s = QW.sprites[id];
    if (!s) return 0;
    var c = QW.canvasOf(s.w, s.h);
    c.getContext('2d').drawImage(QW.strip(s, s.w, s.h, null), 0, 0, s.w, s.h, 0, 0, s.w, s.h);
    return QW.addPicture(c, s.w, s.h);
  }
});
