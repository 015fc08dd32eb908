// The page draws the art as the window does: every picture of the art table rasterised by both
// at a phone's pixel ratio 3 (the window's through write_art_strips from the native build),
// compared frame by frame: the pictures alike within antialiasing, and their words in the same
// place (the words are found as what a picture gains when they are drawn on it).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { open, phone, waitFor } = require('./browser.js');

const ROOT = path.join(__dirname, '..', '..');
const WRITER = process.env.QUILLO_ART_STRIPS || path.join(ROOT, 'build', 'tests', 'write_art_strips');
// Largest difference of a 32-pixel square's average (0-255, any channel, premultiplied) that
// antialiasing and a pixel's shift of an edge make; a missing gradient or opacity, or a shape
// out of place, makes more. Squares on a frame's edge are left out: the window's rasteriser
// keeps the SVG's shape and its frames come a pixel or two narrower, stretched when shown.
const ART_TOLERANCE = Number(process.env.ART_TOL || 10);
const SQUARE = 32;
// Pictures whose strokes stand in a group stretched one way only: the window's rasteriser
// widens such a stroke evenly, a browser only along the stretch. Compared more loosely.
const STRETCHED_STROKES = { spr_title: 40, spr_title_banner: 40 };
// How far (page pixels) the words' edges may stand apart: hinted and unhinted type differ.
const WORDS_TOLERANCE = 5;

// Every row of the art table with an SVG: { name, w, h, frames }.
function artTable() {
  const rows = [];
  for (const f of fs.readdirSync(path.join(ROOT, 'art')).filter((n) => /^sprites_.*\.inc$/.test(n))) {
    const re = /\{"([^"]+)",\s*(\d+),\s*(\d+),\s*(-?\d+),\s*(-?\d+),\s*(\d+)\}/g;
    const text = fs.readFileSync(path.join(ROOT, 'art', f), 'utf8');
    for (let m; (m = re.exec(text));) rows.push({ name: m[1], w: +m[2], h: +m[3], frames: +m[6] });
  }
  return rows.filter((r) => fs.existsSync(path.join(ROOT, 'art', 'svg', r.name + '.svg')));
}

const dataUrl = (file) => 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');

// In the page: the differences between its rasterising of one picture and the window's.
function compareInPage([row, desk, deskArt, artTolerance, wordsTolerance]) {
  const qw = Module.QW;
  const load = (src) => { const i = new Image(); i.src = src; return i.decode().then(() => i); };
  const s = qw.sprites[qw.spriteId(row.name, row.w, row.h, row.frames)];
  const settled = () => (s.pending ? new Promise((ok) => setTimeout(ok, 20)).then(settled) : Promise.resolve());
  return Promise.all([load(desk), load(deskArt), settled()]).then(([deskImg, deskArtImg]) => {
    const px = qw.box.scale;
    const page = qw.strip(s, row.w * px, row.h * px, null);
    const pageArt = qw.strip(Object.assign({}, s, { texts: [], strips: new Map() }), row.w * px, row.h * px, null);
    const W = page.width, H = page.height, fw = W / row.frames;
    // The window's frames stretched to the page's frame size, as the window shows them.
    const pixels = (img) => {
      const c = document.createElement('canvas');
      c.width = W; c.height = H;
      const g = c.getContext('2d');
      if (img instanceof HTMLImageElement) {
        const dfw = img.width / row.frames;
        for (let f = 0; f < row.frames; ++f) g.drawImage(img, f * dfw, 0, dfw, img.height, f * fw, 0, fw, H);
      } else {
        g.drawImage(img, 0, 0);
      }
      return g.getImageData(0, 0, W, H).data;
    };
    const [a, aArt, b, bArt] = [pixels(page), pixels(pageArt), pixels(deskImg), pixels(deskArtImg)];
    const problems = [];
    // The art alone, square by square.
    let worst = { d: 0 };
    const Q = artTolerance.square;
    for (let f = 0; f < row.frames; ++f) {
      const x0 = Math.ceil(f * fw) + 2, x1 = Math.floor((f + 1) * fw) - 2;
      for (let ty = 2; ty + Q <= H - 2; ty += Q / 2) {
        for (let tx = x0; tx + Q <= x1; tx += Q / 2) {
          const sum = [0, 0, 0, 0, 0, 0, 0, 0];
          for (let y = ty; y < ty + Q; ++y) {
            for (let x = tx; x < tx + Q; ++x) {
              const i = 4 * (y * W + x);
              for (let k = 0; k < 3; ++k) { sum[k] += aArt[i + k] * aArt[i + 3] / 255; sum[4 + k] += bArt[i + k] * bArt[i + 3] / 255; }
              sum[3] += aArt[i + 3]; sum[7] += bArt[i + 3];
            }
          }
          const d = Math.max(...[0, 1, 2, 3].map((k) => Math.abs(sum[k] - sum[4 + k]) / (Q * Q)));
          if (d > worst.d) worst = { d, x: tx, y: ty };
        }
      }
    }
    if (worst.d > artTolerance.limit) {
      problems.push(`${row.name}: the art differs by ${worst.d.toFixed(1)} around (${worst.x}, ${worst.y}) of ${W} x ${H}`);
    }
    // The words of each frame: where a picture changes when they are drawn on.
    const ink = (withWords, art, f) => {
      const box = { l: Infinity, r: -Infinity, t: Infinity, b: -Infinity };
      for (let y = 0; y < H; ++y) {
        for (let x = Math.round(f * fw); x < Math.round((f + 1) * fw); ++x) {
          const i = 4 * (y * W + x);
          if (Math.max(...[0, 1, 2, 3].map((k) => Math.abs(withWords[i + k] - art[i + k]))) < 96) continue;
          box.l = Math.min(box.l, x); box.r = Math.max(box.r, x); box.t = Math.min(box.t, y); box.b = Math.max(box.b, y);
        }
      }
      return box.l === Infinity ? null : box;
    };
    for (let f = 0; f < row.frames; ++f) {
      const p = ink(a, aArt, f), d = ink(b, bArt, f);
      if (!p && !d) continue;
      const far = !p || !d || ['l', 'r', 't', 'b'].some((k) => Math.abs(p[k] - d[k]) > wordsTolerance);
      if (far) problems.push(`${row.name} frame ${f}: words at ${JSON.stringify(p)} in the page, ${JSON.stringify(d)} in the window`);
    }
    return problems;
  });
}

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

test('every picture and its words look the same in the page as in the window at pixel ratio 3', async () => {
  assert.ok(fs.existsSync(WRITER), `no ${WRITER}: build the native tree (build/) first`);
  const rows = artTable();
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\n' });
  await waitFor(page, () => window.Module && Module.QW && Module.QW.screen);
  const scale = await page.evaluate(() => Module.QW.box.scale);
  assert.strictEqual(scale, 1170 / 640);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quillo-art-'));
  try {
    execFileSync(WRITER, [dir, String(scale), ...rows.map((r) => r.name)],
                 { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
    const problems = [];
    for (const row of rows) {
      const args = [row, dataUrl(path.join(dir, row.name + '.png')), dataUrl(path.join(dir, row.name + '.art.png')),
                    { limit: STRETCHED_STROKES[row.name] || ART_TOLERANCE, square: SQUARE }, WORDS_TOLERANCE];
      problems.push(...await page.evaluate(compareInPage, args));
    }
    assert.deepStrictEqual(problems, []);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
