// The letterbox: the bars the view's shape leaves on the screen, and the page and the phone's
// status bar around it, made to look like the app's own screen as each frame is finished.
/* global QW */

Object.assign(QW, {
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
  }
});
