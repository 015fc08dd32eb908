// The page's half of the browser backend (placed before the compiled app by --pre-js): loads
// the fonts and the art before the app starts, draws the frames the app records onto the
// letterboxed screen (a stack of canvases, band by band), turns pointer, key, history and motion events into the app's input, and
// serves storage, fetch, sound, vibration, clipboard and the phone's keyboard.
// The functions the C++ side calls are thin wrappers in library_quillo.js.
/* global Module, QW_LATIN_RANGE, addRunDependency, removeRunDependency, UTF8ToString, _malloc, HEAPU8, HEAP32 */

var QW = {
  FONT: 'QuilloSans',
  STORE_PREFIX: 'quillo:',
  G: 9.80665,
  screen: null,               // the element the screen's bands stack in; pointer events land on it
  bands: [],                  // { canvas, ctx, top, h }: the screen cut into bands of rows
  width: 0,                   // the screen's size in canvas pixels
  height: 0,
  dpr: 0,
  ctx: null,                  // the band being painted
  bandTop: 0,                 // its first row
  measure: null,              // a small canvas's context for measuring text
  box: { x: 0, y: 0, w: 0, h: 0, scale: 1 },  // the view's rectangle in screen pixels
  view: { x: 0, y: 0, w: 640, h: 1137 },
  sprites: [null],            // id -> { name, w, h, frames, svg, texts, strips }
  spriteByName: new Map(),
  art: {},                    // name -> SVG source
  pictures: new Map(),        // id -> { image, w, h }
  nextPicture: 1,
  surfaces: new Map(),        // id -> canvas
  nextSurface: 1,
  ascents: new Map(),
  tilt: 0,
  sensorSeen: false,
  pointer: null,              // the one pointer that counts (the first finger)
  textInput: false,
  clipboardText: '',
  noted: new Set(),
  drawnTexts: [],             // the words of the last frame drawn, for the page's tests
  frameTexts: [],
  loopRunning: false,
  repaint: true,              // the next frame is painted whole (a picture decoded since)
  framesPainted: 0,           // frames painted, whole or in part, for the page's figures
  partsPainted: 0,
  rasteriseEachFrame: false,
  started: 0,
  firstFrameMs: 0,
  audio: null,
  motionAsked: false,

  // --- start-up: the art first, then the app; the fonts come on their own. A first visit over a
  // slow network draws its first frames sooner with the phone's own face standing in, and
  // measures and paints everything again once the app's faces have come.
  boot: function () {
    QW.started = performance.now();
    addRunDependency('quillo-assets');
    QW.loadFaces();
    fetch(QW.file('art.json')).then(function (r) {
      if (!r.ok) throw new Error('art.json: ' + r.status);
      return r.json();
    }).then(function (art) {
      QW.art = art;
      QW.setUp();
      removeRunDependency('quillo-assets');
    }, function (err) {
      QW.fail('The app could not load its pictures (' + err.message + ').');
    });
  },

  // Each face as its Latin cut over the whole face, which the browser fetches only once a text
  // holds a character beyond the cut (a face added later is asked first for the characters of
  // its range), so no character ever goes missing.
  FACES: [{ weight: 'normal', file: 'DejaVuSans' }, { weight: 'bold', file: 'DejaVuSans-Bold' }],
  loadFaces: function () {
    QW.FACES.forEach(function (f) {
      document.fonts.add(new FontFace(QW.FONT, 'url(fonts/' + f.file + '.ttf)', { weight: f.weight }));
    });
    document.fonts.addEventListener('loadingdone', QW.facesChanged);
    QW.FACES.forEach(function (f) {
      var cut = new FontFace(QW.FONT, 'url(' + QW.file('fonts/' + f.file + '-latin.woff2') + ') format("woff2")',
                             { weight: f.weight, unicodeRange: QW_LATIN_RANGE });
      document.fonts.add(cut);
      cut.load().catch(function () { QW.note('quillo: a font did not load; the phone\'s own face stands in'); });
    });
  },

  // A face has come: what was measured or painted with a stand-in is measured and painted again.
  facesChanged: function () {
    QW.ascents.clear();
    QW.sprites.forEach(function (s) { if (s && s.texts.length) s.strips.clear(); });
    QW.repaint = true;
    if (Module._quillo_web_fonts_loaded) Module._quillo_web_fonts_loaded();
  },

  // The name a file of the page has in this release (the build names them after their content).
  file: function (name) {
    var files = window.QUILLO_FILES;
    return (files && files[name]) || name;
  },

  // Installable and offline after the first visit (a secure page only: localhost or HTTPS). Asked
  // once the app runs: the worker then keeps the files the page has just loaded, not fetched again.
  registerWorker: function () {
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(function () {});
  },

  // The tab's icon is asked for once the app shows, so on a slow network it does not share the
  // network with what the first frame needs.
  addTabIcon: function () {
    var link = document.createElement('link');
    link.rel = 'icon';
    link.href = 'icon-192.png';
    document.head.appendChild(link);
  },

  fail: function (text) {
    var p = document.getElementById('status');
    if (p) { p.textContent = text; p.hidden = false; }
    console.error('quillo: ' + text);
  },

  setUp: function () {
    QW.screen = document.getElementById('screen');
    QW.measure = document.createElement('canvas').getContext('2d');
    QW.entry = document.getElementById('entry');
    QW.setUpInput();
    QW.resize();
    window.addEventListener('resize', QW.resize);
    QW.watchPixelRatio();
  },

  // A new pixel ratio (a zoom, another screen) may come without a resize event.
  watchPixelRatio: function () {
    if (!window.matchMedia) return;
    var q = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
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
    var dpr = window.devicePixelRatio || 1;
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
  fit: function (vw, vh) {
    var cw = QW.width, ch = QW.height;
    var scale = Math.min(cw / vw, ch / vh);
    var w = Math.round(vw * scale), h = Math.round(vh * scale);
    QW.box = { x: Math.floor((cw - w) / 2), y: Math.floor((ch - h) / 2), w: w, h: h, scale: w / vw };
  },

  // --- strings across the boundary: always with their length, so a NUL inside is just a
  // character; bytes that are not UTF-8 read as U+FFFD and a lone surrogate is sent as U+FFFD,
  // each without taking its neighbours along.
  decoder: new TextDecoder('utf-8'),
  encoder: new TextEncoder(),
  str: function (ptr, len) { return len ? QW.decoder.decode(HEAPU8.subarray(ptr, ptr + len)) : ''; },
  bytes: function (ptr, len) { return HEAPU8.slice(ptr, ptr + len); },
  // A malloc'd copy of the text's UTF-8, NUL-terminated; its byte length goes to *lenPtr if given.
  newString: function (s, lenPtr) {
    if (s === null || s === undefined) return 0;
    var u8 = QW.encoder.encode(s);
    var p = _malloc(u8.length + 1);
    HEAPU8.set(u8, p);
    HEAPU8[p + u8.length] = 0;
    if (lenPtr) HEAP32[lenPtr >> 2] = u8.length;
    return p;
  },
  newBytes: function (u8) {
    var p = _malloc(Math.max(1, u8.length));
    HEAPU8.set(u8, p);
    return p;
  },
  note: function (text) {
    if (QW.noted.has(text)) return;
    QW.noted.add(text);
    console.info(text);
  },

  rgba: function (r, g, b, a) { return 'rgba(' + r + ',' + g + ',' + b + ',' + a + ')'; },
  font: function (bold, px) { return (bold ? 'bold ' : '') + px + 'px ' + QW.FONT; },

  // --- art: each sprite's SVG, its words taken out and drawn with the app's own faces
  spriteId: function (name, w, h, frames) {
    var id = QW.spriteByName.get(name);
    if (id) return id;
    var s = { name: name, w: w, h: h, frames: Math.max(1, frames), image: null, texts: [], strips: new Map() };
    var src = QW.art[name];
    if (src) QW.readSvg(s, src);
    id = QW.sprites.length;
    QW.sprites.push(s);
    QW.spriteByName.set(name, id);
    return id;
  },

  readSvg: function (s, src) {
    var doc = new DOMParser().parseFromString(src, 'image/svg+xml');
    var root = doc.documentElement;
    if (!root || root.nodeName !== 'svg') return;
    var texts = Array.prototype.slice.call(root.getElementsByTagName('text'));
    texts.forEach(function (t) {
      var size = parseFloat(t.getAttribute('font-size') || '16');
      var op = t.getAttribute('fill-opacity');
      s.texts.push({
        x: parseFloat(t.getAttribute('x') || '0'),
        y: parseFloat(t.getAttribute('y') || '0'),
        size: isFinite(size) ? size : 16,
        bold: t.getAttribute('font-weight') === 'bold',
        fill: t.getAttribute('fill') || '#000000',
        opacity: op === null ? 1 : parseFloat(op),
        anchor: t.getAttribute('text-anchor') || 'start',
        words: t.textContent
      });
      t.parentNode.removeChild(t);
    });
    var img = new Image();
    s.pending = true;
    img.onload = function () { s.image = img; s.pending = false; s.strips.clear(); QW.repaint = true; };
    img.onerror = function () { s.pending = false; };
    img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(new XMLSerializer().serializeToString(root));
  },

  // The whole strip of frames rasterised at pw x ph pixels a frame (cached by size and tint).
  strip: function (s, pw, ph, tint) {
    pw = Math.max(1, Math.round(pw));
    ph = Math.max(1, Math.round(ph));
    var key = pw + 'x' + ph + (tint ? '/' + tint : '');
    var c = s.strips.get(key);
    if (c) return c;
    if (tint) {
      var plain = QW.strip(s, pw, ph, null);
      c = document.createElement('canvas');
      c.width = plain.width; c.height = plain.height;
      var t = c.getContext('2d');
      t.drawImage(plain, 0, 0);
      t.globalCompositeOperation = 'multiply';
      t.fillStyle = tint;
      t.fillRect(0, 0, c.width, c.height);
      t.globalCompositeOperation = 'destination-in';
      t.drawImage(plain, 0, 0);
    } else {
      c = document.createElement('canvas');
      c.width = pw * s.frames;
      c.height = ph;
      var g = c.getContext('2d');
      // The art is stretched to the whole frames' width, so its words follow the frame's
      // width ratio (as the window places them): the height's ratio would push the words of
      // a late frame off their art by the rounding of every frame before it.
      var k = pw / s.w;
      if (s.image) {
        g.drawImage(s.image, 0, 0, c.width, c.height);
        s.texts.forEach(function (t) {
          // Whole pixels and a whole type size, as the window's font library draws them.
          g.font = QW.font(t.bold, Math.max(4, Math.round(t.size * k)));
          g.textAlign = t.anchor === 'middle' ? 'center' : t.anchor === 'end' ? 'right' : 'left';
          g.textBaseline = 'alphabetic';
          g.globalAlpha = t.opacity;
          g.fillStyle = t.fill;
          g.fillText(t.words, Math.round(t.x * k), Math.round(t.y * k));
        });
      } else if (!s.pending) {
        // A picture without its SVG shows as a dark box with its name: visible, never blank. One
        // still decoding shows nothing for the moment it takes.
        for (var f = 0; f < s.frames; ++f) {
          g.fillStyle = 'rgba(14,26,42,0.9)';
          g.fillRect(f * pw, 0, pw, ph);
          g.fillStyle = '#ffffff';
          g.font = QW.font(false, Math.max(8, Math.round(12 * k)));
          g.textAlign = 'center';
          g.textBaseline = 'middle';
          g.fillText(s.name, f * pw + pw / 2, ph / 2, pw);
        }
      }
      if (s.pending) return c;  // not cached: drawn again once the picture has decoded
    }
    s.strips.set(key, c);
    return c;
  },

  // Sprites scaled up on purpose are rasterised larger, in whole steps (as the window does).
  detail: function (xs, ys) {
    var m = Math.max(Math.abs(xs), Math.abs(ys));
    return m <= 1.1 ? 1 : Math.ceil(m);
  },

  // --- a frame
  // Fits the view into the screen; true when the whole screen must be painted.
  fitFrame: function (vw, vh) {
    var was = QW.box;
    QW.fit(vw, vh);
    var moved = was.x !== QW.box.x || was.y !== QW.box.y || was.w !== QW.box.w || was.h !== QW.box.h;
    if (QW.webview && moved) QW.webviewPlace(null);
    var whole = moved || QW.repaint;
    QW.repaint = false;
    return whole;
  },

  // A frame: its view, and its ground (the background colour and the backdrop), laid band by
  // band. A whole frame paints every band; one in parts only the bands its parts cross.
  beginFrame: function (vx, vy, vw, vh, r, g, b, backdrop, whole) {
    QW.view = { x: vx, y: vy, w: vw, h: vh };
    QW.frameTexts = [];
    QW.frameParts = [];
    QW.frameBands = [];
    QW.ground = QW.rgba(r, g, b, 1);
    QW.groundStrip = backdrop ? QW.strip(QW.sprites[backdrop], QW.box.w, QW.box.h, null) : null;
    QW.setBackdropColour(QW.groundStrip ? QW.topColour(QW.groundStrip) : [r, g, b]);
    if (!whole) QW.partsPainted++;
    QW.framesPainted++;
  },

  // One band: cleared whole, or not; then its parts (screen pixels, four numbers a part) get the
  // ground, and the ops that follow are clipped to them.
  beginBand: function (index, whole, parts) {
    var band = QW.bands[index], c = band.ctx, box = QW.box, top = band.top, strip = QW.groundStrip;
    QW.ctx = c;
    QW.bandTop = top;
    QW.frameBands.push(band);
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.fillStyle = QW.ground;
    if (whole) c.fillRect(0, 0, band.canvas.width, band.h);
    c.save();
    c.beginPath();
    for (var i = 0; i + 3 < parts.length; i += 4) {
      var p = [parts[i], parts[i + 1], parts[i + 2], parts[i + 3]];
      QW.frameParts.push(p);
      c.rect(p[0], p[1] - top, p[2], p[3]);
    }
    c.clip();
    for (var k = 0; k + 3 < parts.length; k += 4) {
      var x = parts[k], y = parts[k + 1], w = parts[k + 2], h = parts[k + 3];
      c.fillRect(x, y - top, w, h);
      if (strip) c.drawImage(strip, x - box.x, y - box.y, w, h, x, y - top, w, h);
    }
    QW.viewTransform();
  },

  // The band being painted takes view (room) coordinates.
  viewTransform: function () {
    var box = QW.box, v = QW.view;
    QW.ctx.setTransform(box.scale, 0, 0, box.scale, box.x - v.x * box.scale, box.y - QW.bandTop - v.y * box.scale);
  },

  endBand: function () { QW.ctx.restore(); },

  // The bars the view's shape leaves on the screen carry the finished frame's own edge rows (or
  // columns) out to the screen's edges, backdrop and any dimming alike, so the app looks
  // full-screen rather than boxed in. Only the bars whose edge was painted this frame change, and
  // a side bar only in the bands where its edge was.
  extendEdges: function () {
    var box = QW.box, parts = QW.frameParts;
    var below = QW.height - box.y - box.h, right = QW.width - box.x - box.w;
    if (box.y > 0 && parts.some(function (p) { return p[1] <= box.y; }))
      QW.stretchEdge(box.x, box.y, box.w, 1, box.x, 0, box.w, box.y);
    if (below > 0 && parts.some(function (p) { return p[1] + p[3] >= box.y + box.h; }))
      QW.stretchEdge(box.x, box.y + box.h - 1, box.w, 1, box.x, box.y + box.h, box.w, below);
    if (box.x <= 0 && right <= 0) return;
    QW.bands.forEach(function (band) {
      var t = Math.max(box.y, band.top), b = Math.min(box.y + box.h, band.top + band.h);
      var mine = parts.filter(function (p) { return p[1] >= band.top && p[1] < band.top + band.h; });
      if (b <= t || !mine.length) return;
      if (box.x > 0 && mine.some(function (p) { return p[0] <= box.x; }))
        QW.stretchEdge(box.x, t, 1, b - t, 0, t, box.x, b - t);
      if (right > 0 && mine.some(function (p) { return p[0] + p[2] >= box.x + box.w; }))
        QW.stretchEdge(box.x + box.w - 1, t, 1, b - t, box.x + box.w, t, right, b - t);
    });
  },

  // Stretches screen pixels (within one band) over a screen rectangle, in every band it crosses.
  // The edge goes through a scratch canvas: drawing a canvas onto itself would make the browser
  // copy all of its pixels every frame.
  stretchEdge: function (sx, sy, sw, sh, dx, dy, dw, dh) {
    var from = QW.bandAt(sy);
    var edge = QW.edgeCanvas || (QW.edgeCanvas = document.createElement('canvas'));
    if (edge.width !== sw || edge.height !== sh) { edge.width = sw; edge.height = sh; }
    edge.getContext('2d').putImageData(from.ctx.getImageData(sx, sy - from.top, sw, sh), 0, 0);
    QW.bands.forEach(function (band) {
      if (dy >= band.top + band.h || dy + dh <= band.top) return;
      var c = band.ctx;
      c.setTransform(1, 0, 0, 1, 0, 0);
      // Unsmoothed: a smoothed stretch would blend in the bar's own pixels from the last frame.
      c.imageSmoothingEnabled = false;
      c.drawImage(edge, 0, 0, sw, sh, dx, dy - band.top, dw, dh);
      c.imageSmoothingEnabled = true;
    });
  },

  // The colour at the middle of a backdrop's top edge, where the phone's status bar meets it.
  topColour: function (strip) {
    if (!strip.topColour) strip.topColour = Array.from(strip.getContext('2d').getImageData(strip.width >> 1, 0, 1, 1).data.slice(0, 3));
    return strip.topColour;
  },

  // The page around the canvas and the phone's status bar take the screen's colour.
  backdropColour: '',
  setBackdropColour: function (rgb) {
    var hex = '#' + rgb.map(function (v) { return (0x100 | v).toString(16).slice(1); }).join('');
    if (hex === QW.backdropColour) return;
    QW.backdropColour = hex;
    document.documentElement.style.background = hex;
    document.body.style.background = hex;
    var meta = document.querySelector('meta[name="theme-color"]');
    if (meta) meta.setAttribute('content', hex);
  },

  endFrame: function () {
    QW.extendEdges();
    // For timing only: makes the bands painted draw now rather than when the browser composites them.
    if (QW.rasteriseEachFrame) QW.frameBands.forEach(function (band) { band.ctx.getImageData(0, 0, 1, 1); });
    QW.drawnTexts = QW.frameTexts;
    if (!QW.firstFrameMs) {
      QW.firstFrameMs = performance.now();
      var p = document.getElementById('status');
      if (p) p.hidden = true;
      QW.registerWorker();
      QW.addTabIcon();
    }
  },

  place: function (x, y, xs, ys, angle, alpha) {
    var c = QW.ctx;
    c.save();
    c.translate(x, y);
    if (angle) c.rotate(-angle * Math.PI / 180);
    c.scale(xs, ys);
    c.globalAlpha = Math.max(0, Math.min(1, alpha));
  },

  drawSprite: function (id, frame, x, y, ox, oy, xs, ys, angle, r, g, b, alpha) {
    var s = QW.sprites[id];
    if (!s || xs === 0 || ys === 0 || alpha <= 0) return;
    var px = QW.box.scale * QW.detail(xs, ys);
    var tint = r === 255 && g === 255 && b === 255 ? null : QW.rgba(r, g, b, 1);
    var strip = QW.strip(s, s.w * px, s.h * px, tint);
    var fw = strip.width / s.frames;
    frame = ((frame % s.frames) + s.frames) % s.frames;
    if (xs === 1 && ys === 1 && !angle && px === QW.box.scale) {
      // Unscaled and unturned, its strip already has the screen's size: copied pixel for pixel
      // at whole pixels, the cheapest thing a canvas draws.
      var box = QW.box, v = QW.view, c = QW.ctx;
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.globalAlpha = Math.min(1, alpha);
      c.drawImage(strip, frame * fw, 0, fw, strip.height, Math.round(box.x + (x - ox - v.x) * box.scale),
                  Math.round(box.y + (y - oy - v.y) * box.scale) - QW.bandTop, fw, strip.height);
      c.globalAlpha = 1;
      QW.viewTransform();
      return;
    }
    QW.place(x, y, xs, ys, angle, alpha);
    QW.ctx.drawImage(strip, frame * fw, 0, fw, strip.height, -ox, -oy, s.w, s.h);
    QW.ctx.restore();
  },

  drawPicture: function (id, x, y, xs, ys, angle, alpha) {
    var p = QW.pictures.get(id);
    if (!p || xs === 0 || ys === 0 || alpha <= 0) return;
    QW.place(x, y, xs, ys, angle, alpha);
    QW.ctx.drawImage(p.image, 0, 0, p.w, p.h);
    QW.ctx.restore();
  },

  // Lines and edges are at least one canvas pixel wide.
  onePixel: function () { return Math.max(1, 1 / QW.box.scale); },

  drawRect: function (l, t, r, b, cr, cg, cb, alpha, outline) {
    var c = QW.ctx;
    var x0 = Math.min(l, r), x1 = Math.max(l, r), y0 = Math.min(t, b), y1 = Math.max(t, b);
    c.globalAlpha = Math.max(0, Math.min(1, alpha));
    c.fillStyle = QW.rgba(cr, cg, cb, 1);
    if (!outline) {
      c.fillRect(x0, y0, x1 - x0, y1 - y0);
    } else {
      var k = Math.min(QW.onePixel(), (x1 - x0) / 2, (y1 - y0) / 2);
      if (k > 0) {
        c.fillRect(x0, y0, x1 - x0, k);
        c.fillRect(x0, y1 - k, x1 - x0, k);
        c.fillRect(x0, y0 + k, k, y1 - y0 - 2 * k);
        c.fillRect(x1 - k, y0 + k, k, y1 - y0 - 2 * k);
      }
    }
    c.globalAlpha = 1;
  },

  drawLine: function (x1, y1, x2, y2, r, g, b, alpha, width) {
    var c = QW.ctx;
    var w = Math.max(QW.onePixel(), width);
    c.globalAlpha = Math.max(0, Math.min(1, alpha));
    if (x1 === x2 && y1 === y2) {
      c.fillStyle = QW.rgba(r, g, b, 1);
      c.fillRect(x1 - w / 2, y1 - w / 2, w, w);
    } else {
      c.strokeStyle = QW.rgba(r, g, b, 1);
      c.lineWidth = w;
      c.lineCap = 'butt';
      c.beginPath();
      c.moveTo(x1, y1);
      c.lineTo(x2, y2);
      c.stroke();
    }
    c.globalAlpha = 1;
  },

  drawCircle: function (x, y, radius, r, g, b, alpha, outline) {
    if (radius <= 0) return;
    var c = QW.ctx;
    c.globalAlpha = Math.max(0, Math.min(1, alpha));
    c.beginPath();
    if (outline) {
      var k = Math.min(radius, QW.onePixel());
      c.strokeStyle = QW.rgba(r, g, b, 1);
      c.lineWidth = k;
      c.arc(x, y, radius - k / 2, 0, 2 * Math.PI);
      c.stroke();
    } else {
      c.fillStyle = QW.rgba(r, g, b, 1);
      c.arc(x, y, radius, 0, 2 * Math.PI);
      c.fill();
    }
    c.globalAlpha = 1;
  },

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
  ascent: function (bold, size) { return Math.ceil(size * QW.faceShape(bold).ascent - 1e-6); },

  drawTextLine: function (text, bold, size, x, y, left, top, xs, ys, angle, r, g, b, alpha) {
    QW.place(x, y, xs, ys, angle, alpha);
    var c = QW.ctx;
    c.font = QW.font(bold, size);
    c.textAlign = 'left';
    c.textBaseline = 'alphabetic';
    c.fillStyle = QW.rgba(r, g, b, 1);
    c.fillText(text, left, top + QW.ascent(bold, size));
    c.restore();
  },

  textWidth: function (bold, size, text) {
    QW.measure.font = QW.font(bold, size);
    return Math.round(QW.measure.measureText(text).width);
  },

  lineHeight: function (bold, size) {
    var f = QW.faceShape(bold);
    return Math.ceil(size * (f.ascent + f.descent) - 1e-6);
  },

  // --- pictures and surfaces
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
  },

  // --- input
  toView: function (e) {
    var rect = QW.screenRect();
    var k = QW.width / Math.max(1, rect.width);
    var px = (e.clientX - rect.left) * k, py = (e.clientY - rect.top) * k;
    return [(px - QW.box.x) / QW.box.scale, (py - QW.box.y) / QW.box.scale];
  },

  setUpInput: function () {
    var c = QW.screen;
    c.addEventListener('pointerdown', function (e) {
      QW.userGesture();
      if (QW.pointer !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      QW.pointer = e.pointerId;
      try { c.setPointerCapture(e.pointerId); } catch (err) { /* a finished pointer */ }
      var v = QW.toView(e);
      Module._quillo_web_pointer(0, v[0], v[1]);
      e.preventDefault();
    });
    c.addEventListener('pointermove', function (e) {
      if (e.pointerId !== QW.pointer) return;
      var v = QW.toView(e);
      Module._quillo_web_pointer(1, v[0], v[1]);
    });
    var up = function (e) {
      if (e.pointerId !== QW.pointer) return;
      QW.pointer = null;
      var v = QW.toView(e);
      Module._quillo_web_pointer(2, v[0], v[1]);
      // The phone shows its keyboard only for a focus given in a user's gesture.
      if (QW.textInput) QW.entry.focus();
    };
    c.addEventListener('pointerup', up);
    c.addEventListener('pointercancel', up);
    c.addEventListener('contextmenu', function (e) { e.preventDefault(); });

    window.addEventListener('keydown', function (e) {
      var k = -1;
      if (e.key === 'Escape') k = 1;
      else if (e.key === 'Enter' && QW.textInput) k = 2;
      else if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
        // Without a motion sensor the arrows tilt, as on the desktop.
        if (!QW.sensorSeen) {
          var step = (e.shiftKey ? 0.1 : 0.01) * (e.key === 'ArrowUp' ? 1 : -1);
          QW.tilt = Math.max(-1, Math.min(1, Math.round((QW.tilt + step) * 100) / 100));
        }
        e.preventDefault();
        return;
      }
      if (k >= 0) {
        Module._quillo_web_key(k);
        e.preventDefault();
      }
    });

    // The phone's keyboard types into a hidden field that mirrors the dialog's entry.
    QW.entry.addEventListener('input', function () {
      var p = QW.newString(QW.entry.value);
      Module._quillo_web_entry(p);
      _free(p);
    });

    // The back key: one extra history entry, and its popstate is the back key.
    history.replaceState({ quillo: 'base' }, '');
    history.pushState({ quillo: 'app' }, '');
    window.addEventListener('popstate', function () {
      history.pushState({ quillo: 'app' }, '');
      Module._quillo_web_key(0);
    });

    window.addEventListener('devicemotion', QW.motion);
    QW.watchSensor();
    document.addEventListener('copy', function () {
      var t = String(window.getSelection() || '');
      if (t) QW.clipboardText = t;
    });
    document.addEventListener('paste', function (e) {
      var t = e.clipboardData && e.clipboardData.getData('text');
      if (t) QW.clipboardText = t;
    });
  },

  // Tilt: the y axis of the device's acceleration, in g. iOS reports it the other way round.
  motion: function (e) {
    var a = e.accelerationIncludingGravity;
    if (!a || a.y === null || a.y === undefined || !isFinite(a.y)) return;
    QW.sensorSeen = true;
    QW.sensorState = 0;
    var sign = QW.isIos() ? -1 : 1;
    QW.tilt = Math.max(-1, Math.min(1, sign * a.y / QW.G));
  },

  // Whether the page knows the scale has no usable sensor: 0 a sensor reports (or it is not known
  // yet), 1 none (no motion events in this browser, or none with a reading), 2 access refused.
  sensorState: 0,
  SENSOR_WAIT_MS: 1500,
  watchSensor: function () {
    if (typeof DeviceMotionEvent === 'undefined') { QW.sensorState = 1; return; }
    // Where the browser asks for permission first, no reading comes before it is granted.
    if (typeof DeviceMotionEvent.requestPermission === 'function') return;
    QW.waitForReading();
  },
  waitForReading: function () {
    setTimeout(function () {
      if (!QW.sensorSeen && QW.sensorState === 0) QW.sensorState = 1;
    }, QW.SENSOR_WAIT_MS);
  },

  // Asked at every motion event: worked out once.
  isIos: function () {
    if (QW.ios === undefined) {
      QW.ios = /iPhone|iPad|iPod/.test(navigator.userAgent) ||
        (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
    }
    return QW.ios;
  },

  // Things a browser allows only in a user's gesture: motion permission (iOS), sound.
  userGesture: function () {
    if (!QW.motionAsked && typeof DeviceMotionEvent !== 'undefined' &&
        typeof DeviceMotionEvent.requestPermission === 'function') {
      QW.motionAsked = true;
      DeviceMotionEvent.requestPermission().then(function (state) {
        if (state === 'granted') {
          if (QW.sensorState === 2) QW.sensorState = 0;
          QW.waitForReading();
          return;
        }
        // Asked again on the next tap: a browser that allows it asks the user once more.
        QW.sensorState = 2;
        QW.motionAsked = false;
      }, function () { QW.motionAsked = false; });
    }
    if (QW.audio && QW.audio.state === 'suspended') QW.audio.resume();
  },

  // The hidden field the phone's keyboard types into, while a text or number entry is open.
  setTextInput: function (on, numeric, text) {
    QW.textInput = !!on;
    QW.entry.value = text;
    QW.entry.inputMode = numeric ? 'decimal' : 'text';
    if (on) {
      QW.entry.focus();
      // The default is selected, as a phone's own fields select it: typing replaces it.
      QW.entry.select();
    } else {
      QW.entry.blur();
    }
  },

  // --- sound: the same two short tones as the desktop, made with Web Audio
  playSound: function (name) {
    var tone = name === 'click' ? { hz: 1900, ms: 18, vol: 0.35 } : name === 'beep' ? { hz: 880, ms: 140, vol: 0.3 } : null;
    if (!tone) return;
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) { QW.note('quillo: sound in this browser: no Web Audio; the app is silent'); return; }
    if (!QW.audio) QW.audio = new Ctx();
    var a = QW.audio, t = a.currentTime;
    var osc = a.createOscillator(), gain = a.createGain();
    osc.frequency.value = tone.hz;
    gain.gain.setValueAtTime(0, t);
    gain.gain.linearRampToValueAtTime(tone.vol, t + 0.002);
    gain.gain.exponentialRampToValueAtTime(0.001, t + tone.ms / 1000);
    osc.connect(gain).connect(a.destination);
    osc.start(t);
    osc.stop(t + tone.ms / 1000 + 0.01);
  },

  // --- HTTP: fetch with a size and a time limit; the answer goes back into the app

  // The body of a GET, read as it streams in and given up (the download stopped) past maxBytes.
  readLimited: function (url, abort, maxBytes) {
    return fetch(url, { signal: abort.signal, credentials: 'omit' }).then(function (res) {
      if (!res.ok || !res.body) throw new Error('status ' + res.status);
      var reader = res.body.getReader(), parts = [], total = 0;
      var pump = function () {
        return reader.read().then(function (step) {
          if (step.done) return;
          total += step.value.length;
          if (total > maxBytes) { abort.abort(); throw new Error('too large'); }
          parts.push(step.value);
          return pump();
        });
      };
      return pump().then(function () {
        var body = new Uint8Array(total), at = 0;
        parts.forEach(function (p) { body.set(p, at); at += p.length; });
        return body;
      });
    });
  },

  // Whether a downloaded picture's header gives a size the app takes (the desktop's own rule),
  // so an enormous picture is refused before a single pixel of it is made.
  pictureFits: function (body) {
    var p = QW.newBytes(body);
    var ok = Module._quillo_web_picture_fits(p, body.length);
    _free(p);
    return ok !== 0;
  },

  httpGet: function (id, url, image, maxBytes, timeoutMs) {
    var abort = new AbortController();
    var timer = setTimeout(function () { abort.abort(); }, timeoutMs);
    var fail = function () {
      clearTimeout(timer);
      if (image) Module._quillo_web_image_done(id, 0, 0, 0);
      else Module._quillo_web_http_done(id, 0, 0, 0);
    };
    QW.readLimited(url, abort, maxBytes).then(function (body) {
      clearTimeout(timer);
      if (image) {
        if (!QW.pictureFits(body)) { fail(); return; }
        return createImageBitmap(new Blob([body])).then(function (bmp) {
          Module._quillo_web_image_done(id, QW.addPicture(bmp, bmp.width, bmp.height), bmp.width, bmp.height);
        }, fail);
      }
      var p = QW.newBytes(body);
      Module._quillo_web_http_done(id, 1, p, body.length);
      _free(p);
    }).catch(fail);
  },

  // --- the camera: the browser's photo picker, which on a phone opens the camera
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
  },

  // --- the embedded web view: an <iframe> over the canvas
  webview: null,  // { frame, place, title, maxBytes, timeoutMs, serial }

  webviewCreate: function (url, maxBytes, timeoutMs) {
    QW.webviewDestroy();
    QW.webview = { frame: null, place: null, title: '', maxBytes: maxBytes, timeoutMs: timeoutMs, serial: 0, titleAbort: null };
    QW.webviewNavigate(url, 0);
  },

  // Each address gets a frame of its own: a frame's first page replaces its blank start, while a
  // new address in the same frame would add an entry to the tab's history and swallow a back press.
  webviewFrame: function (url, was) {
    var f = document.createElement('iframe');
    // Its page may run scripts and open windows, but never reach the app's own page or storage:
    // without same-origin it runs as an origin of its own even when it is served from the app's.
    f.setAttribute('sandbox', 'allow-scripts allow-popups allow-popups-to-escape-sandbox allow-forms');
    f.setAttribute('scrolling', was ? was.getAttribute('scrolling') : 'no');
    f.setAttribute('allowtransparency', 'true');
    f.className = 'webview';
    f.title = 'Advertisement';
    f.hidden = was ? was.hidden : true;
    if (was) f.style.cssText = was.style.cssText;
    f.src = url;
    if (was) was.replaceWith(f);
    else (document.getElementById('app') || document.body).appendChild(f);
    return f;
  },

  webviewNavigate: function (url, reload) {
    var v = QW.webview;
    if (!v) return;
    v.frame = QW.webviewFrame(url, v.frame);
    // The title of a page from elsewhere is hidden from the app: it is read from a copy, at most
    // maxBytes of it (a larger page has no title the app may use).
    var serial = ++v.serial;
    v.title = '';
    if (v.titleAbort) v.titleAbort.abort();
    var abort = v.titleAbort = new AbortController();
    var timer = setTimeout(function () { abort.abort(); }, v.timeoutMs);
    QW.readLimited(url, abort, v.maxBytes).then(function (body) {
      clearTimeout(timer);
      if (serial !== v.serial || QW.webview !== v) return;
      var text = new TextDecoder().decode(body);
      var t = new DOMParser().parseFromString(text, 'text/html').querySelector('title');
      v.title = t ? t.textContent.trim() : '';
    }).catch(function () { clearTimeout(timer); });
  },

  // Display pixels map onto the view's letterbox as the app assumes the view fills the display.
  webviewPlace: function (place) {
    var v = QW.webview;
    if (!v) return;
    if (place) v.place = place;
    var p = v.place;
    if (!p || p.dw <= 0 || p.dh <= 0) return;
    var dpr = window.devicePixelRatio || 1, box = QW.box;
    var s = v.frame.style;
    s.left = (box.x + p.x * box.w / p.dw) / dpr + 'px';
    s.top = (box.y + p.y * box.h / p.dh) / dpr + 'px';
    s.width = (p.w * box.w / p.dw) / dpr + 'px';
    s.height = (p.h * box.h / p.dh) / dpr + 'px';
    v.frame.hidden = !p.visible;
  },

  webviewDestroy: function () {
    if (!QW.webview) return;
    if (QW.webview.titleAbort) QW.webview.titleAbort.abort();
    QW.webview.frame.remove();
    QW.webview = null;
  },

  // --- the frame loop: on animation frames while the screen moves; on a timer, seldom, while it
  // stands still (the app says how long it may wait); never while the tab is hidden
  startLoop: function () {
    if (QW.loopRunning) return;
    QW.loopRunning = true;
    document.addEventListener('visibilitychange', function () { if (!document.hidden) QW.wakeLoop(); });
    window.addEventListener('resize', function () { QW.wakeLoop(); });
    QW.loopFrame = requestAnimationFrame(QW.loopStep);
  },

  loopFrame: 0,
  loopTimer: 0,
  loopTurns: 0,
  loopStep: function (t) {
    QW.loopFrame = 0;
    QW.loopTimer = 0;
    if (!QW.loopRunning || document.hidden) return;  // a hidden tab draws nothing; showing it wakes the loop
    QW.loopTurns++;
    var wait = Module._quillo_web_tick(t);
    if (!QW.loopRunning || QW.loopFrame || QW.loopTimer) return;
    if (wait > 0) QW.loopTimer = setTimeout(function () { QW.loopStep(performance.now()); }, wait);
    else QW.loopFrame = requestAnimationFrame(QW.loopStep);
  },

  // Input, or the tab shown again: the next frame comes with the next animation frame.
  wakeLoop: function () {
    if (!QW.loopRunning || QW.loopFrame) return;
    if (QW.loopTimer) clearTimeout(QW.loopTimer);
    QW.loopTimer = 0;
    QW.loopFrame = requestAnimationFrame(QW.loopStep);
  },

  stopLoop: function (message) {
    QW.loopRunning = false;
    QW.bands.forEach(function (band) {
      var c = band.ctx;
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.fillStyle = QW.backdropColour || '#0e1a2a';
      c.fillRect(0, 0, band.canvas.width, band.h);
    });
    var p = document.getElementById('status');
    if (p) { p.textContent = message; p.hidden = false; }
  }
};

Module['preRun'] = (Module['preRun'] || []).concat([QW.boot]);
Module['locateFile'] = function (name, prefix) { return prefix + QW.file(name); };
// The compiled app failed to arrive or to start (its file refused, cut short, or not code).
Module['onAbort'] = function (what) {
  if (QW.firstFrameMs) return;
  var file = /wasm/.test(String(what)) ? 'quillo.wasm' : 'quillo.js';
  QW.fail('The app could not load its code (' + file + ').');
};
Module['QW'] = QW;
