// Draws the web app's home-screen icons as PNG files (no image tools needed at build time): the
// app's balance-beam mark in its cyan accent on the classic theme's deep navy, full-bleed so
// the system's own mask (circle, rounded square) can cut it.
// Usage: node make_icons.js <output folder> <size>...
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

// Distance from point p to segment a-b.
function segment(px, py, ax, ay, bx, by) {
  const dx = bx - ax, dy = by - ay;
  const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(px - ax - t * dx, py - ay - t * dy);
}

// Coverage (0..1) of the mark at a point of the unit square.
function mark(x, y, px) {
  const aa = (d, w) => Math.max(0, Math.min(1, (w - d) / px + 0.5));
  let c = 0;
  const ring = Math.abs(Math.hypot(x - 0.5, y - 0.5) - 0.34);
  c = Math.max(c, aa(ring, 0.022));
  c = Math.max(c, aa(segment(x, y, 0.5, 0.3, 0.5, 0.7), 0.022));   // the post
  c = Math.max(c, aa(segment(x, y, 0.3, 0.38, 0.7, 0.38), 0.02));  // the beam
  c = Math.max(c, aa(segment(x, y, 0.4, 0.7, 0.6, 0.7), 0.022));   // the foot
  for (const cx of [0.3, 0.7]) {
    c = Math.max(c, aa(segment(x, y, cx, 0.38, cx - 0.07, 0.52), 0.01));
    c = Math.max(c, aa(segment(x, y, cx, 0.38, cx + 0.07, 0.52), 0.01));
    // The pan: the lower half of a disc.
    if (y >= 0.52) c = Math.max(c, aa(Math.hypot(x - cx, y - 0.52) - 0.085, 0));
  }
  return c;
}

function crc32(buf) {
  let c, crc = 0xffffffff;
  for (let n = 0; n < buf.length; n++) {
    c = (crc ^ buf[n]) & 0xff;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    crc = (crc >>> 8) ^ c;
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([len, body, crc]);
}

// The icon holds only the two colours and their blends at the mark's edges: an indexed PNG of
// 256 steps between them, a third of the pixels' bytes of RGB and far fewer compressed.
function icon(size) {
  const bg = [14, 26, 42], fg = [95, 211, 255];
  const palette = Buffer.alloc(256 * 3);
  for (let k = 0; k < 256; k++) {
    for (let i = 0; i < 3; i++) palette[k * 3 + i] = Math.round(bg[i] + (fg[i] - bg[i]) * k / 255);
  }
  const raw = Buffer.alloc((size + 1) * size);
  for (let y = 0; y < size; y++) {
    raw[y * (size + 1)] = 0;  // no filter
    for (let x = 0; x < size; x++) raw[y * (size + 1) + 1 + x] = Math.round(255 * mark((x + 0.5) / size, (y + 0.5) / size, 1 / size));
  }
  const head = Buffer.alloc(13);
  head.writeUInt32BE(size, 0);
  head.writeUInt32BE(size, 4);
  head[8] = 8;  // bits per index
  head[9] = 3;  // indexed colour
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', head), chunk('PLTE', palette),
                        chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

const [out, ...sizes] = process.argv.slice(2);
if (!out || sizes.length === 0) {
  console.error('usage: node make_icons.js <output folder> <size>...');
  process.exit(2);
}
fs.mkdirSync(out, { recursive: true });
for (const s of sizes) fs.writeFileSync(path.join(out, `icon-${s}.png`), icon(Number(s)));
