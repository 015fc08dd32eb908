// The app's faces and the text measured with them. The page's own cut of each face comes first
// and the whole face behind it; until they have come the phone's own face stands in, and what
// was measured or painted with it is measured and painted again.
/* global Module, QW, QW_LATIN_RANGE */

Object.assign(QW, {
  FONT: 'QuilloSans',
  measure: null,              // a small canvas's context for measuring text
  ascents: new Map(),

  // Each face as its Latin cut over the whole face, which the browser fetches only once a text
  // holds a character beyond the cut (a face added later is asked first for the characters of
  // its range), so no character ever goes missing. The cuts come from the page's own requests
  // (QW.get), whose copies the worker keeps; they are asked for after the first frame. Settles
  // once both cuts are in (or failed).
  FACES: [{ weight: 'normal', file: 'DejaVuSans' }, { weight: 'bold', file: 'DejaVuSans-Bold' }],
  loadFaces: function () {
    document.fonts.addEventListener('loadingdone', QW.facesChanged);
    return Promise.all(QW.FACES.map(function (f) {
      var whole = null;
      var addWhole = function () {
        if (whole) return;
        whole = new FontFace(QW.FONT, 'url(fonts/' + f.file + '.ttf)', { weight: f.weight });
        document.fonts.add(whole);
      };
      return QW.get('fonts/' + f.file + '-latin.woff2').then(function (r) {
        if (!r.ok) throw new Error(r.status);
        return r.arrayBuffer();
      }).then(function (bytes) {
        addWhole();  // before the cut, so the cut is asked first
        var cut = new FontFace(QW.FONT, bytes, { weight: f.weight, unicodeRange: QW_LATIN_RANGE });
        document.fonts.add(cut);
        return cut.load();
      }).then(QW.facesChanged, function () {
        addWhole();
        QW.note('quillo: a font did not load; the phone\'s own face stands in');
      });
    }));
  },

  // A face has come: what was measured or painted with a stand-in is measured and painted again.
  facesChanged: function () {
    QW.ascents.clear();
    QW.sprites.forEach(function (s) { if (s && s.texts.length) s.strips.clear(); });
    QW.repaint = true;
    if (Module._quillo_web_fonts_loaded) Module._quillo_web_fonts_loaded();
  },

  font: function (bold, px) { return (bold ? 'bold ' : '') + px + 'px ' + QW.FONT; },

  // The face's ascent and descent per pixel of size, measured once at a large size: the
  // browser rounds its figures to whole pixels at the size asked.
  faceShape: function (bold) {
    var key = bold ? 'b' : 'r';
    var f = QW.ascents.get(key);
    if (f === undefined) {
      QW.measure.font = QW.font(bold, 1000);
      var m = QW.measure.measureText('Hg');
      f = { ascent: m.fontBoundingBoxAscent / 1000, descent: m.fontBoundingBoxDescent / 1000 };
      QW.ascents.set(key, f);
    }
    return f;
  },

  // Whole pixels rounded up, as the other backends' font library gives them.
  wholePixels: function (px) { return Math.ceil(px - 1e-6); },

  ascent: function (bold, size) { return QW.wholePixels(size * QW.faceShape(bold).ascent); },

  textWidth: function (bold, size, text) {
    QW.measure.font = QW.font(bold, size);
    return Math.round(QW.measure.measureText(text).width);
  },

  lineHeight: function (bold, size) {
    var f = QW.faceShape(bold);
    return QW.wholePixels(size * (f.ascent + f.descent));
  }
});
