// The app's sprites: each one's SVG from the art files, its words taken out and drawn with the
// app's own faces, rasterised as a strip of its frames at the size and tint a frame draws it.
// The boot screen's art comes before the app starts; the rest after the first frame, and a
// sprite named before then waits for it (a frame that draws one is not painted until it has come).
/* global QW */

Object.assign(QW, {
  art: {},                    // name -> SVG source
  sprites: [null],            // id -> { name, w, h, frames, svg, texts, strips, waiting }
  spriteByName: new Map(),
  artWaiting: 0,              // sprites named whose art has not come
  artLoad: null,              // the rest of the art: the promise of its coming
  artMissing: false,          // its download failed: sprites do not wait for it

  spriteId: function (name, w, h, frames) {
    var id = QW.spriteByName.get(name);
    if (id) return id;
    var s = { name: name, w: w, h: h, frames: Math.max(1, frames), image: null, texts: [], strips: new Map() };
    var src = QW.art[name];
    if (src) {
      QW.readSvg(s, src);
    } else if (!QW.artMissing && !(QW.artLoad && QW.artLoad.done)) {
      s.waiting = s.pending = true;
      QW.artWaiting++;
      QW.loadArt();
    }
    id = QW.sprites.length;
    QW.sprites.push(s);
    QW.spriteByName.set(name, id);
    return id;
  },

  // The rest of the art, asked for once (after the first frame, or when a screen needs it first);
  // a failed download lets the waiting sprites show without it and is tried again later.
  loadArt: function () {
    if (QW.artLoad) return QW.artLoad;
    QW.artLoad = QW.get('art.json').then(function (r) {
      if (!r.ok) throw new Error('art.json: ' + r.status);
      return r.json();
    }).then(function (more) {
      QW.artLoad.done = true;
      QW.artMissing = false;
      Object.assign(QW.art, more);
      QW.artCame(function (s) { return !s.read && QW.art[s.name]; });
    }, function () {
      QW.note('quillo: some of the app\'s pictures did not load; trying again');
      QW.artMissing = true;
      QW.artLoad = null;
      QW.artCame(function () { return false; });
      setTimeout(QW.loadArt, 5000);
    });
    return QW.artLoad;
  },

  // The waiting sprites stop waiting; those `read` picks take their art.
  artCame: function (read) {
    QW.sprites.forEach(function (s) {
      if (!s) return;
      if (s.waiting) { s.waiting = s.pending = false; }
      if (read(s)) QW.readSvg(s, QW.art[s.name]);
    });
    QW.artWaiting = 0;
    QW.repaint = true;
    if (QW.wakeLoop) QW.wakeLoop();
  },

  readSvg: function (s, src) {
    s.read = true;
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
    img.onload = function () { s.image = img; s.pending = false; s.strips.clear(); QW.repaint = true; QW.wakeLoop(); };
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
      c = QW.canvasOf(plain.width, plain.height);
      var t = c.getContext('2d');
      t.drawImage(plain, 0, 0);
      t.globalCompositeOperation = 'multiply';
      t.fillStyle = tint;
      t.fillRect(0, 0, c.width, c.height);
      t.globalCompositeOperation = 'destination-in';
      t.drawImage(plain, 0, 0);
    } else {
      c = QW.canvasOf(pw * s.frames, ph);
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
  }
});
