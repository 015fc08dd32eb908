// The screen: a stack of canvases that fills the page at the device's pixel ratio, each a band
// of rows, with the view's rectangle letterboxed in it; and the composed screen read back.
/* global QW */

Object.assign(QW, {
  screen: null,               // the element the screen's bands stack in; pointer events land on it
  bands: [],                  // { canvas, ctx, top, h }: the screen cut into bands of rows
  width: 0,                   // the screen's size in canvas pixels
  height: 0,
  dpr: 0,
  box: { x: 0, y: 0, w: 0, h: 0, scale: 1 },  // the view's rectangle in screen pixels

  pixelRatio: function () { return window.devicePixelRatio || 1; },

  // The screen follows the page's size: a window's resize, a phone's rotation (which some
  // browsers tell before their resize), and a new pixel ratio (a zoom, another screen), which may
  // come without a resize event.
  followPageSize: function () {
    window.addEventListener('resize', QW.resize);
    window.addEventListener('orientationchange', QW.resize);
    QW.watchPixelRatio();
  },
  watchPixelRatio: function () {
    if (!window.matchMedia) return;
    var q = window.matchMedia('(resolution: ' + QW.pixelRatio() + 'dppx)');
    var changed = function () {
      q.removeEventListener('change', changed);
      QW.resize();
      QW.watchPixelRatio();
    };
    q.addEventListener('change', changed);
  },

  // The compositor takes a changed canvas whole, so the screen is a stack of canvases, each a
  // band of rows: a small repaint sends only the bands it touched. A band holds about this many
  // pixels, whatever the screen's width: a band costs its share of each whole frame (the ops
  // across its edges are drawn twice), and a narrow screen gains little from thin ones.
  BAND_PIXELS: 300000,
  bandRows: 0,                // the rows of each band (the last one may hold fewer)

  // A band's rows: about `rows`, a whole number of CSS pixels that is a whole number of device
  // pixels too, so each band lies exactly on its own pixels (the page lays out in fractions of a
  // CSS pixel, and a band placed between them would be stretched a little, and blurred). 0 when
  // no such height is near.
  rowsForRatio: function (rows, dpr) {
    for (var css = Math.max(1, Math.round(rows / dpr)); css * dpr <= 2 * rows; ++css) {
      var r = css * dpr;
      if (Math.abs(r - Math.round(r)) < 1e-6) return Math.round(r);
    }
    return 0;
  },
  resize: function () {
    var dpr = QW.pixelRatio();
    var w = Math.max(1, Math.round(window.innerWidth * dpr));
    var h = Math.max(1, Math.round(window.innerHeight * dpr));
    if (QW.width === w && QW.height === h && QW.dpr === dpr) return;
    QW.width = w;
    QW.height = h;
    QW.dpr = dpr;
    QW.screen.style.width = w / dpr + 'px';
    QW.screen.style.height = h / dpr + 'px';
    // A screen of less than three bands stays whole (a repaint across a cut sends two bands
    // anyway, and each band costs a whole frame a little), as does one with no exact height near.
    var rows = Math.max(16, Math.round(QW.BAND_PIXELS / w));
    rows = QW.bandRows = h < 3 * rows ? h : QW.rowsForRatio(rows, dpr) || h;
    var n = Math.ceil(h / rows);
    while (QW.bands.length > n) QW.bands.pop().canvas.remove();
    while (QW.bands.length < n) {
      var c = document.createElement('canvas');
      QW.screen.appendChild(c);
      // Desynchronised: each band hands the compositor its own pixels when it changed, rather
      // than every band's being copied out again whenever the page's frame is committed.
      QW.bands.push({ canvas: c, ctx: c.getContext('2d', { alpha: false, desynchronized: true }), top: 0, h: 0 });
    }
    var cssRows = Math.round(rows / dpr);
    QW.bands.forEach(function (band, i) {
      band.top = i * rows;
      band.h = Math.min(rows, h - band.top);
      band.canvas.width = w;  // which clears it
      band.canvas.height = band.h;
      var st = band.canvas.style;
      st.top = i * cssRows + 'px';
      st.width = w / dpr + 'px';
      st.height = (band.h === rows ? cssRows : band.h / dpr) + 'px';
    });
    QW.ctx = QW.bands[0].ctx;
    QW.repaint = true;
  },

  // Where the screen lies on the page (CSS pixels): fixed at its corner at the size resize() gave
  // it, so known without making the browser lay the page out (which asking it would, after every
  // change to the page's elements).
  screenRect: function () { return { left: 0, top: 0, width: QW.width / QW.dpr, height: QW.height / QW.dpr }; },

  // The band holding screen row y.
  bandAt: function (y) {
    return QW.bands[Math.max(0, Math.min(QW.bands.length - 1, Math.floor(y / QW.bandRows)))];
  },

  // The composed screen's pixels (an ImageData), as the bands show them together.
  readPixels: function (x, y, w, h) {
    var out = new ImageData(w, h);
    QW.bands.forEach(function (band) {
      var t = Math.max(y, band.top), b = Math.min(y + h, band.top + band.h);
      if (b > t) out.data.set(band.ctx.getImageData(x, t - band.top, w, b - t).data, (t - y) * w * 4);
    });
    return out;
  },

  // The composed screen as a PNG data URL.
  screenDataURL: function () {
    var c = QW.canvasOf(QW.width, QW.height), g = c.getContext('2d');
    QW.bands.forEach(function (band) { g.drawImage(band.canvas, 0, band.top); });
    return c.toDataURL('image/png');
  },

  // The largest rectangle of the view's shape that fits the screen, centred.
  fitted: function (vw, vh) {
    var cw = QW.width, ch = QW.height;
    var scale = Math.min(cw / vw, ch / vh);
    var w = Math.round(vw * scale), h = Math.round(vh * scale);
    return { x: Math.floor((cw - w) / 2), y: Math.floor((ch - h) / 2), w: w, h: h, scale: w / vw };
  },
  fit: function (vw, vh) { QW.box = QW.fitted(vw, vh); },

  // The display the app lays out what it places itself (the web view) on, in device pixels: the
  // view's area on the page. The app takes its view to fill the display, and the page's own
  // size (not the screen's, which a window need not fill) is what the view is fitted into.
  displaySize: function () { return QW.fitted(QW.view.w, QW.view.h); }
});
