// The drawing ops of a frame (sprites, pictures, rectangles, lines, circles, lines of text), each
// painted into the band being painted (frame.js) in view coordinates.
/* global QW */

Object.assign(QW, {
  rgba: function (r, g, b, a) { return 'rgba(' + r + ',' + g + ',' + b + ',' + a + ')'; },
  opacity: function (alpha) { return Math.max(0, Math.min(1, alpha)); },
  // The app's angles are degrees anticlockwise; a canvas turns clockwise, in radians.
  turn: function (angle) { return -angle * Math.PI / 180; },

  // An op's place: moved to (x, y), turned and scaled about it, at its opacity; the op restores
  // the band's state after it.
  place: function (x, y, xs, ys, angle, alpha) {
    var c = QW.ctx;
    c.save();
    c.translate(x, y);
    if (angle) c.rotate(QW.turn(angle));
    c.scale(xs, ys);
    c.globalAlpha = QW.opacity(alpha);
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
      c.globalAlpha = QW.opacity(alpha);
      c.drawImage(strip, frame * fw, 0, fw, strip.height, Math.round(box.x + (x - ox - v.x) * box.scale) - QW.bandLeft,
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
    c.globalAlpha = QW.opacity(alpha);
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
    c.globalAlpha = QW.opacity(alpha);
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
    c.globalAlpha = QW.opacity(alpha);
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

  drawTextLine: function (text, bold, size, x, y, left, top, xs, ys, angle, r, g, b, alpha) {
    QW.place(x, y, xs, ys, angle, alpha);
    var c = QW.ctx;
    c.font = QW.font(bold, size);
    c.textAlign = 'left';
    c.textBaseline = 'alphabetic';
    c.fillStyle = QW.rgba(r, g, b, 1);
    c.fillText(text, left, top + QW.ascent(bold, size));
    c.restore();
  }
});
