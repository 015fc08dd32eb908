// The page paints only what changed: a frame drawn as the one before paints nothing, a moving
// reading or a pulsing dialog repaints its boxes, and a screen painted that way equals, pixel for
// pixel, the same frame painted whole.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, texts, waitForText, tapView, motion, pause, runFor } = require('./browser.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

const PROFILE = '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\nshowuninstallreason=0\n';
const START = [180, 835], EXIT = [560, 1070];

// The screen now, then the same frame painted whole at once: the pixels that differ.
function partAgainstWhole(page) {
  return page.evaluate(() => {
    const qw = Module.QW, w = qw.width, h = qw.height;
    const part = qw.readPixels(0, 0, w, h).data;
    Module._quillo_web_paint_whole();
    const whole = qw.readPixels(0, 0, w, h).data;
    let differ = 0, first = -1;
    for (let i = 0; i < part.length; i += 4) {
      if (part[i] !== whole[i] || part[i + 1] !== whole[i + 1] || part[i + 2] !== whole[i + 2]) {
        if (first < 0) first = i / 4;
        ++differ;
      }
    }
    return { differ, at: first < 0 ? null : [first % w, Math.floor(first / w)], parts: qw.partsPainted };
  });
}

const cases = [
  {
    name: 'a tilting reading',
    reach: async (page) => {
      await tapView(page, ...START);
      await waitForText(page, /^Units: Grams/);
    },
    // The phone tilts a little more every few frames.
    move: async (page) => {
      for (let i = 0; i < 12; ++i) {
        await motion(page, 0.25 + 0.01 * i);
        await pause(page, 40);
      }
    }
  },
  {
    name: 'a pulsing dialog',
    reach: async (page) => { await tapView(page, ...EXIT); await pause(page, 300); },
    move: async (page) => { await pause(page, 400); }
  }
];

for (const c of cases) {
  test(`${c.name}: painted in parts, the screen equals the frame painted whole`, { timeout: 60000 }, async () => {
    const page = await phone(env, { profile: PROFILE });
    await waitForText(page, 'v16. Calibrated!');
    await motion(page, 0.25);
    await c.reach(page);
    const before = await page.evaluate(() => Module.QW.partsPainted);
    await c.move(page);
    // The screen as painted in parts, to look at.
    if (process.env.QUILLO_SHOTS) {
      await page.screenshot({ path: `${process.env.QUILLO_SHOTS}/web-in-parts-${c.name.replace(/\W+/g, '-')}.png` });
    }
    const r = await partAgainstWhole(page);
    assert.ok(r.parts > before, `${c.name}: some frames should have been painted in parts (${r.parts} against ${before})`);
    assert.strictEqual(r.differ, 0, `${c.name}: ${r.differ} pixels differ from the whole frame, the first at ${r.at}`);
    assert.deepStrictEqual(page.errors, []);
    await page.context().close();
  });
}

// On the page's own clock, so a second is 60 of the app's frames however busy the machine is.
test('a frame drawn as the one before is not painted, and its words stay readable', { timeout: 60000 }, async () => {
  const page = await phone(env, { profile: PROFILE, clock: true });
  await waitForText(page, 'v16. Calibrated!');
  await tapView(page, ...START);
  await waitForText(page, /^Units: Grams/);
  await motion(page, 0.25);
  await runFor(page, 1500);  // the reading settles
  const count = () => page.evaluate(() => [Module.QW.framesPainted, Module._quillo_web_frames_run()]);
  const [p0, f0] = await count();
  await runFor(page, 1000);
  const [p1, f1] = await count();
  const r = { painted: p1 - p0, run: f1 - f0, words: await texts(page) };
  assert.ok(r.run >= 30, `the app's frames go on (${r.run} in a second)`);
  assert.ok(r.painted < r.run / 4, `a still scale paints few of its ${r.run} frames, not ${r.painted}`);
  assert.ok(r.words.some((w) => /^Units: Grams/.test(w)), `the words of the frame shown: ${r.words.join(' | ')}`);
  await page.context().close();
});
