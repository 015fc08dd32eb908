// The app's pictures (downloaded, photographed, copied from a sprite or a surface) and its
// surfaces, the canvases it draws pictures onto: both live in the page, known to the app by ids
// that are never 0.
/* global QW */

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

  spritePicture: function (id) {
    var s = QW.sprites[id];
    if (!s) return 0;
    var c = QW.canvasOf(s.w, s.h);
    c.getContext('2d').drawImage(QW.strip(s, s.w, s.h, null), 0, 0, s.w, s.h, 0, 0, s.w, s.h);
    return QW.addPicture(c, s.w, s.h);
  }
});
