// A frame painted onto the screen's bands as the C++ renderer (web_renderer.cpp) plays it: the
// view fitted into the screen, each band begun with its ground under the parts repainted, the
// drawing ops (draw.js) into the band begun last, and the frame finished.
/* global QW */

Object.assign(QW, {
  view: { x: 0, y: 0, w: 640, h: 1137 },
  ctx: null,                  // the band (or the patch) being painted
  bandTop: 0,                 // its first row
  bandLeft: 0,                // and its first column
  framePatch: false,          // the frame is painted in the patch (screen.js)
  repaint: true,              // the next frame is painted whole (a picture decoded since)
  drawnTexts: [],             // the words of the last frame drawn, for the page's tests
  frameTexts: [],             // the words of the frame being drawn: the last told, until told anew
  framesPainted: 0,           // frames painted, whole or in part, for the page's figures
  partsPainted: 0,
  rasteriseEachFrame: false,
  firstFrameMs: 0,

  // Fits the view into the screen; true when the whole screen must be painted.
  fitFrame: function (vw, vh) {
    var was = QW.box;
    QW.fit(vw, vh);
    var moved = was.x !== QW.box.x || was.y !== QW.box.y || was.w !== QW.box.w || was.h !== QW.box.h;
    // What the page lays over the view follows it: the ad frame and the screen reader's controls.
    if (moved && QW.webview) QW.webviewPlace(null);
    if (moved && QW.a11y.elements.length) QW.a11yPlace();
    var whole = moved || QW.repaint;
    QW.repaint = false;
    return whole;
  },

  // A frame: its view, and its ground (the background colour and the backdrop), laid band by
  // band. A whole frame paints every band; one in parts only the bands its parts cross.
  beginFrame: function (vx, vy, vw, vh, r, g, b, backdrop, whole, painted) {
    QW.view = { x: vx, y: vy, w: vw, h: vh };
    QW.frameParts = [];
    QW.frameBands = [];
    QW.frameMerged = null;  // the patch's box, when its pixels went into the bands this frame
    QW.framePatch = QW.usePatch(!!whole, painted[0], painted[1], painted[2], painted[3]);
    QW.ground = QW.rgba(r, g, b, 1);
    QW.groundStrip = backdrop ? QW.strip(QW.sprites[backdrop], QW.box.w, QW.box.h, null) : null;
    QW.setBackdropColour(QW.groundStrip ? QW.topColour(QW.groundStrip) : [r, g, b]);
    if (!whole) QW.partsPainted++;
    QW.framesPainted++;
  },

  // One band: cleared whole, or not; then its parts (screen pixels, four numbers a part) get the
  // ground, and the ops that follow are clipped to them.
  beginBand: function (index, whole, parts) {
    var band = QW.framePatch ? QW.patch : QW.bands[index], c = band.ctx, box = QW.box, strip = QW.groundStrip;
    var top = QW.framePatch ? band.y : band.top, left = QW.framePatch ? band.x : 0;
    QW.ctx = c;
    QW.bandTop = top;
    QW.bandLeft = left;
    if (QW.frameBands.indexOf(band) < 0) QW.frameBands.push(band);
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.fillStyle = QW.ground;
    if (whole) c.fillRect(0, 0, band.canvas.width, band.h);
    c.save();
    c.beginPath();
    for (var i = 0; i + 3 < parts.length; i += 4) {
      var p = [parts[i], parts[i + 1], parts[i + 2], parts[i + 3]];
      QW.frameParts.push(p);
      c.rect(p[0] - left, p[1] - top, p[2], p[3]);
    }
    c.clip();
    for (var k = 0; k + 3 < parts.length; k += 4) {
      var x = parts[k], y = parts[k + 1], w = parts[k + 2], h = parts[k + 3];
      c.fillRect(x - left, y - top, w, h);
      if (strip) c.drawImage(strip, x - box.x, y - box.y, w, h, x - left, y - top, w, h);
    }
    QW.viewTransform();
  },

  // The band being painted takes view (room) coordinates.
  viewTransform: function () {
    var box = QW.box, v = QW.view;
    QW.ctx.setTransform(box.scale, 0, 0, box.scale, box.x - QW.bandLeft - v.x * box.scale, box.y - QW.bandTop - v.y * box.scale);
  },

  endBand: function () { QW.ctx.restore(); },

  endFrame: function () {
    QW.extendEdges();
    // For timing only: makes the bands painted draw now rather than when the browser composites them.
    if (QW.rasteriseEachFrame) QW.frameBands.forEach(function (band) { band.ctx.getImageData(0, 0, 1, 1); });
    QW.drawnTexts = QW.frameTexts;
    if (!QW.firstFrameMs) {
      QW.firstFrameMs = performance.now();
      QW.shown();
    }
  }
});
