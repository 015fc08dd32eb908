// The screen is a stack of canvases, bands of rows the compositor takes one by one: they meet
// edge to edge at their own pixel size whatever the pixel ratio (the page shows exactly the
// pixels painted, no seam, no blur, the same as one canvas shows), with the patch over them at
// its own pixels too; a small repaint paints only the patch, or the bands it crosses.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, waitFor, waitForText, waitForPainted, tapView, pause, motion } = require('./browser.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

const PROFILE = '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\nshowuninstallreason=0\n';

// Phones and a tablet, whole and fractional pixel ratios (each a whole number of device pixels),
// and how many bands each screen is cut into at least: a small screen stays whole.
const DEVICES = [
  [{ width: 390, height: 844 }, 3, 8],
  [{ width: 416, height: 896 }, 2.625, 6],
  [{ width: 412, height: 892 }, 1.75, 3],
  [{ width: 820, height: 1180 }, 2, 10],
  [{ width: 640, height: 1137 }, 1, 1]
];

for (const [viewport, scale, bands] of DEVICES) {
  test(`${viewport.width}x${viewport.height} @${scale}: the bands stack edge to edge, and the page shows the screen's pixels exactly`,
       { timeout: 60000 }, async () => {
    const page = await phone(env, { profile: PROFILE, viewport, scale });
    await waitForText(page, 'v16. Calibrated!');
    // No frame comes between the screenshot and the pixels read, and nothing the screen shows is
    // still on its way (a picture painted by one and not by the other); the start button's blink
    // is in the patch then.
    await waitForPainted(page);
    await waitFor(page, () => {
      const qw = Module.QW;
      if (qw.repaint || !qw.patch || !qw.patch.shown) return false;
      qw.loopRunning = false;
      return true;
    }, undefined, 'the start button blinking in the patch');
    const geo = await page.evaluate(() => {
      const qw = Module.QW, dpr = window.devicePixelRatio;
      const r = qw.screen.getBoundingClientRect();
      return {
        w: qw.width, h: qw.height, dpr,
        rect: [r.left, r.top, r.width, r.height],
        known: qw.screenRect(),
        patch: (() => {
          const p = qw.patch, c = p.canvas.getBoundingClientRect();
          return { x: p.x, y: p.y, pw: p.canvas.width, ph: p.canvas.height, css: [c.left * dpr, c.top * dpr, c.width * dpr, c.height * dpr] };
        })(),
        bands: qw.bands.map((b) => {
          const c = b.canvas.getBoundingClientRect();
          return { top: b.top, h: b.h, pw: b.canvas.width, ph: b.canvas.height, css: [c.left * dpr, c.top * dpr, c.width * dpr, c.height * dpr] };
        })
      };
    });
    assert.deepStrictEqual([geo.w, geo.h], [Math.round(viewport.width * scale), Math.round(viewport.height * scale)]);
    assert.ok(geo.bands.length >= bands && (bands > 1 || geo.bands.length === 1), `the screen's bands: ${geo.bands.length}`);
    // The page lays elements out in 64ths of a CSS pixel and paints them at whole device pixels.
    const near = (a, b) => Math.abs(a - b) <= geo.dpr / 64 + 1e-6;
    assert.ok([geo.known.left, geo.known.top, geo.known.width, geo.known.height].every((v, i) => near(v, geo.rect[i])),
              `the screen's known place ${JSON.stringify(geo.known)} is where the page put it: ${geo.rect}`);
    let row = 0;
    for (const b of geo.bands) {
      const label = JSON.stringify(b);
      assert.strictEqual(b.top, row, `each band starts where the one above ends: ${label}`);
      assert.deepStrictEqual([b.pw, b.ph], [geo.w, b.h], label);
      assert.ok(near(b.css[0], 0) && near(b.css[1], b.top) && near(b.css[2], geo.w) && near(b.css[3], b.h),
                `a band covers its own pixels of the page, unscaled: ${label}`);
      row += b.h;
    }
    assert.strictEqual(row, geo.h);
    const p = geo.patch;
    assert.ok(near(p.css[0], p.x) && near(p.css[1], p.y) && near(p.css[2], p.pw) && near(p.css[3], p.ph),
              `the patch covers its own pixels of the page, unscaled: ${JSON.stringify(p)}`);
    // What the page shows, pixel for pixel, against the bands' own pixels put together.
    const shot = (await page.screenshot()).toString('base64');
    const r = await page.evaluate(async (png) => {
      const qw = Module.QW, img = new Image();
      img.src = 'data:image/png;base64,' + png;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = qw.width; c.height = qw.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const seen = g.getImageData(0, 0, c.width, c.height).data, own = qw.readPixels(0, 0, qw.width, qw.height).data;
      let differ = 0, first = null;
      for (let i = 0; i < own.length; i += 4) {
        if (seen[i] !== own[i] || seen[i + 1] !== own[i + 1] || seen[i + 2] !== own[i + 2]) {
          if (!first) first = [(i / 4) % c.width, Math.floor(i / 4 / c.width)];
          ++differ;
        }
      }
      return { size: [img.naturalWidth, img.naturalHeight], differ, first };
    }, shot);
    assert.deepStrictEqual(r.size, [geo.w, geo.h]);
    assert.strictEqual(r.differ, 0, `${r.differ} pixels of the page differ from the screen's, the first at ${r.first}`);
    // The cuts leave no trace: the same frame painted on the screen as one canvas is the same.
    const whole = await page.evaluate(() => {
      const qw = Module.QW, banded = qw.readPixels(0, 0, qw.width, qw.height).data;
      qw.BAND_PIXELS = 1e12;
      qw.width = 0;
      qw.resize();
      Module._quillo_web_paint_whole();
      const one = qw.readPixels(0, 0, qw.width, qw.height).data;
      let differ = 0, first = null;
      for (let i = 0; i < one.length; i += 4) {
        if (one[i] !== banded[i] || one[i + 1] !== banded[i + 1] || one[i + 2] !== banded[i + 2]) {
          if (!first) first = [(i / 4) % qw.width, Math.floor(i / 4 / qw.width)];
          ++differ;
        }
      }
      return { bands: qw.bands.length, differ, first };
    });
    assert.strictEqual(whole.bands, 1);
    assert.strictEqual(whole.differ, 0, `${whole.differ} pixels differ from the screen painted as one canvas, the first at ${whole.first}`);
    assert.deepStrictEqual(page.errors, []);
    await page.context().close();
  });
}

test('a moving reading repaints only the patch, or the bands its boxes cross', { timeout: 60000 }, async () => {
  const page = await phone(env, { profile: PROFILE });
  await waitForText(page, 'v16. Calibrated!');
  await motion(page, 0.25);
  await tapView(page, 180, 835);
  await waitForText(page, /^Units: Grams/);
  await pause(page, 500);
  await page.evaluate(() => {
    const qw = Module.QW, end = qw.endFrame;
    window.__frames = [];
    qw.endFrame = function () {
      window.__frames.push({ whole: qw.partsPainted === window.__parts ? 1 : 0, parts: qw.frameParts.slice(),
                             bands: qw.frameBands.map((b) => qw.bands.indexOf(b)), patch: qw.framePatch, merged: qw.frameMerged });
      window.__parts = qw.partsPainted;
      end();
    };
    window.__parts = qw.partsPainted;
  });
  for (let i = 0; i < 12; ++i) {
    await motion(page, 0.3 + 0.02 * i);
    await pause(page, 40);
  }
  const r = await page.evaluate(() => ({ frames: window.__frames, bands: Module.QW.bands.map((b) => [b.top, b.h]) }));
  const inParts = r.frames.filter((f) => !f.whole);
  assert.ok(inParts.length >= 5, `the reading is repainted in parts: ${JSON.stringify(r.frames.map((f) => f.bands))}`);
  const crossed = (boxes) => r.bands.map(([top, h], i) => (boxes.some((p) => p[1] < top + h && p[1] + p[3] > top) ? i : -1))
    .filter((i) => i >= 0);
  for (const f of inParts) {
    // The patch alone, or the bands a part's rows cross; and those a patch moved away from
    // put its pixels into.
    const merged = f.merged ? [f.merged] : [];
    const sent = f.patch ? [-1, ...crossed(merged)] : crossed([...f.parts, ...merged]);
    assert.deepStrictEqual([...f.bands].sort((a, b) => a - b), sent, JSON.stringify(f));
    assert.ok(f.bands.length <= r.bands.length / 3, `a reading's repaint sends few of the ${r.bands.length} bands: ${f.bands}`);
  }
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
