// The screen: a stack of canvases that fills the page at the device's pixel ratio, each a band
// of rows, with the view's rectangle letterboxed in it, and a patch over them for small
// repaints; and the composed screen read back.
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
    QW.hidePatch();  // the whole screen is painted again
    QW.patchGrid = QW.gridForRatio(dpr);
    QW.repaint = true;
  },

  // A small repaint (a blinking button) would still send every band it crosses, so it goes into
  // a canvas of its own over the bands, the patch, and only the patch's pixels are sent: where
  // it holds at most half the pixels of those bands. The patch lies at whole CSS and device
  // pixels (a multiple of patchGrid), inside the view, and off any view edge that a bar beside
  // the view carries out from the bands. It stays while the repaints fall inside it; a repaint
  // beside it first puts its pixels into the bands beneath, then moves it over both where it
  // may, else over the new repaint alone where it may, else hides it; a whole frame just hides it.
  patch: null,                // { canvas, ctx, x, y, w, h, shown }
  patchGrid: 0,               // device pixels a whole number of CSS pixels; 0: no patch

  gridForRatio: function (dpr) {
    for (var k = 1; k <= 64; ++k) if (Math.abs(k / dpr - Math.round(k / dpr)) < 1e-6) return k;
    return 0;
  },

  // Whether the frame whose parts all lie in the box x, y, w, h is painted in the patch.
  usePatch: function (whole, x, y, w, h) {
    var p = QW.patch;
    if (whole) { QW.hidePatch(); return false; }
    if (w <= 0 || h <= 0) return false;  // nothing is painted
    if (p && p.shown) {
      if (x >= p.x && y >= p.y && x + w <= p.x + p.w && y + h <= p.y + p.h) return true;
      // A repaint beside the patch: the patch grows to hold both where it may, so that a box
      // that moves about (a reading) soon stays inside it.
      var l = Math.min(x, p.x), t = Math.min(y, p.y), r = Math.max(x + w, p.x + p.w), b = Math.max(y + h, p.y + p.h);
      QW.mergePatch();
      if (QW.placePatch(l, t, r - l, b - t)) return true;
    }
    return QW.placePatch(x, y, w, h);
  },

  // Shows the patch over the box x, y, w, h (out to the grid) where a patch may lie; whether it did.
  placePatch: function (x, y, w, h) {
    var g = QW.patchGrid, box = QW.box, right = box.x + box.w, bottom = box.y + box.h;
    if (!g) return false;
    // Out to the grid, but not past the view's edges.
    var l = Math.max(Math.floor(x / g) * g, box.x), t = Math.max(Math.floor(y / g) * g, box.y);
    var r = Math.min(Math.ceil((x + w) / g) * g, right), b = Math.min(Math.ceil((y + h) / g) * g, bottom);
    if (l % g || t % g || r % g || b % g) return false;  // a view edge off the grid
    var barred = (box.x > 0 && l <= box.x) || (box.y > 0 && t <= box.y) ||
                 (right < QW.width && r >= right) || (bottom < QW.height && b >= bottom);
    var under = 0;
    QW.eachBandIn(t, b - t, function (band) { under += band.canvas.width * band.h; });
    if (barred || 2 * (r - l) * (b - t) > under) return false;
    QW.showPatch(l, t, r - l, b - t);
    return true;
  },

  // The patch shown over the box, holding what the bands show there.
  showPatch: function (x, y, w, h) {
    var p = QW.patch;
    if (!p) {
      var c = document.createElement('canvas');
      p = QW.patch = { canvas: c, ctx: c.getContext('2d', { alpha: false, desynchronized: true }), x: 0, y: 0, w: 0, h: 0, shown: false };
    }
    var last = QW.bands[QW.bands.length - 1].canvas;
    if (last.nextSibling !== p.canvas) last.after(p.canvas);
    p.x = x, p.y = y;
    // A canvas given its size again is made anew: the same box keeps the one it has.
    if (p.w !== w) p.canvas.width = p.w = w;
    if (p.h !== h) p.canvas.height = p.h = h;
    var st = p.canvas.style, dpr = QW.dpr;
    st.left = Math.round(x / dpr) + 'px';
    st.top = Math.round(y / dpr) + 'px';
    st.width = Math.round(w / dpr) + 'px';
    st.height = Math.round(h / dpr) + 'px';
    QW.eachBandIn(y, h, function (band, t, n) { p.ctx.drawImage(band.canvas, x, t - band.top, w, n, 0, t - y, w, n); });
    st.display = 'block';
    p.shown = true;
  },

  // The patch's pixels into the bands beneath, and the patch hidden.
  mergePatch: function () {
    var p = QW.patch;
    QW.frameMerged = [p.x, p.y, p.w, p.h];
    QW.eachBandIn(p.y, p.h, function (band, t, n) {
      band.ctx.setTransform(1, 0, 0, 1, 0, 0);
      band.ctx.drawImage(p.canvas, 0, t - p.y, p.w, n, p.x, t - band.top, p.w, n);
      QW.frameBands.push(band);
    });
    QW.hidePatch();
  },

  hidePatch: function () {
    if (!QW.patch || !QW.patch.shown) return;
    QW.patch.shown = false;
    QW.patch.canvas.style.display = 'none';
  },

  // Calls f(band, first row, rows) for each band holding some of the screen rows [y, y + h).
  eachBandIn: function (y, h, f) {
    QW.bands.forEach(function (band) {
      var t = Math.max(y, band.top), b = Math.min(y + h, band.top + band.h);
      if (b > t) f(band, t, b - t);
    });
  },

  // Where the screen lies on the page (CSS pixels): fixed at its corner at the size resize() gave
  // it, so known without making the browser lay the page out (which asking it would, after every
  // change to the page's elements).
  screenRect: function () { return { left: 0, top: 0, width: QW.width / QW.dpr, height: QW.height / QW.dpr }; },

  // The band holding screen row y.
  bandAt: function (y) {
    return QW.bands[Math.max(0, Math.min(QW.bands.length - 1, Math.floor(y / QW.bandRows)))];
  },

  // The composed screen's pixels (an ImageData), as the bands and the patch show them together.
  readPixels: function (x, y, w, h) {
    var out = new ImageData(w, h), p = QW.patch;
    QW.eachBandIn(y, h, function (band, t, n) { out.data.set(band.ctx.getImageData(x, t - band.top, w, n).data, (t - y) * w * 4); });
    if (!p || !p.shown) return out;
    var l = Math.max(x, p.x), r = Math.min(x + w, p.x + p.w), t = Math.max(y, p.y), b = Math.min(y + h, p.y + p.h);
    if (r <= l || b <= t) return out;
    var part = p.ctx.getImageData(l - p.x, t - p.y, r - l, b - t).data;
    for (var row = 0; row < b - t; ++row)
      out.data.set(part.subarray(row * (r - l) * 4, (row + 1) * (r - l) * 4), ((t - y + row) * w + (l - x)) * 4);
    return out;
  },

  // The composed screen as a PNG data URL.
  screenDataURL: function () {
    var c = QW.canvasOf(QW.width, QW.height), g = c.getContext('2d');
    QW.bands.forEach(function (band) { g.drawImage(band.canvas, 0, band.top); });
    if (QW.patch && QW.patch.shown) g.drawImage(QW.patch.canvas, QW.patch.x, QW.patch.y);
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
