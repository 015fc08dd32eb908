// When the page runs the app: a turn only in the frame something is due (the start button's next
// blink, the top banner's next ad), every frame it slept through run on waking so what waits on
// the app's time comes in its own frame, nothing at all while the tab is hidden, and a touch in
// the middle of a sleep answered at frame rate. On the page's own clock, so turns and frames are
// counted exactly however busy the machine is.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, until, waitFor, waitForText, tapView, runFor } = require('./browser.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

const PROFILE = '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\nshowuninstallreason=0\n';
const FRAME_MS = 1000 / 60;

function counts(page) {
  return page.evaluate(() => ({ turns: Module.QW.loopTurns, frames: Module._quillo_web_frames_run(), painted: Module.QW.framesPainted }));
}

// The turns, frames and paints over `ms` of the page's time.
async function over(page, ms) {
  const a = await counts(page);
  await runFor(page, ms);
  const b = await counts(page);
  return { turns: b.turns - a.turns, frames: b.frames - a.frames, painted: b.painted - a.painted };
}

test('a still screen wakes only for its blinks, a hidden tab runs nothing, and a touch is answered at frame rate', { timeout: 60000 }, async () => {
  const page = await phone(env, { profile: PROFILE, clock: true });
  await waitForText(page, 'v16. Calibrated!');
  await runFor(page, 1000);
  // The start button blinks six times a second; the app's 60 frames go on, in one turn a blink.
  const still = await over(page, 1000);
  assert.ok(still.frames >= 59 && still.frames <= 61, `the app's frames go on: ${still.frames} in a second`);
  assert.ok(still.painted >= 5 && still.painted <= 7, `the blinking button is drawn each time it changes: ${still.painted}`);
  assert.ok(still.turns <= still.painted + 1, `no turn between the blinks: ${still.turns} turns for ${still.painted} blinks`);

  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await runFor(page, 200);
  const hidden = await over(page, 2000);
  assert.deepStrictEqual(hidden, { turns: 0, frames: 0, painted: 0 }, 'a hidden tab runs and draws nothing');
  await page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const shown = await over(page, 1000);
  assert.ok(shown.frames >= 55, `shown again, the frames go on: ${shown.frames}`);

  // A touch on the settings button, in the middle of a still screen's sleep: the slide's first
  // step (two frames after the touch) is drawn within three frames' time, not after the sleep.
  // (The frames the sleep left due run first, at once, the touch in the first of them.) The time
  // counts from the moment the page has the touch, which a busy machine may hand over late.
  await runFor(page, 50);
  const [x, y] = await page.evaluate(() => {
    const qw = Module.QW, dpr = window.devicePixelRatio || 1, rect = qw.screen.getBoundingClientRect();
    window.__touchAt = null;
    addEventListener('pointerdown', () => { window.__touchAt = performance.now(); }, { capture: true, once: true });
    return [rect.left + (qw.box.x + 80 * qw.box.scale) / dpr, rect.top + (qw.box.y + 1070 * qw.box.scale) / dpr];
  });
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.up();
  await until(page, () => page.evaluate(() => window.__touchAt !== null), 'the touch reaching the page', { step: 0 });
  let slid = false, after = 0;
  for (let i = 0; i < 10 && !slid; ++i) {
    await runFor(page, FRAME_MS);
    [slid, after] = await page.evaluate(() => [Module.QW.view.x > 0, performance.now() - window.__touchAt]);
  }
  assert.ok(slid && after <= 3 * FRAME_MS + 1, `the settings page slides in at once, not after ${after.toFixed(0)} ms`);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

// The top banner shows the next of its ads every 4444 ms of the app's clock, from its top edge
// 90 pixels up, sliding down 10 pixels a frame. The screen sleeps between ads (the start button
// does not blink: the scale is not calibrated), yet each ad comes in the frame it is due in and
// slides in frame by frame, as it would at frame rate.
test('the top banner\'s next ad comes on its frame and slides in frame by frame after a sleep', { timeout: 60000 }, async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\nshowuninstallreason=0\n', clock: true });
  // Past the opening's full-screen ads.
  await waitFor(page, () => Module.QW.drawnTexts.includes('Quillo Digital Scales') && !Module.QW.drawnTexts.some((l) => l.startsWith('Please Wait')),
                undefined, 'the opening ad ready to continue');
  await tapView(page, 320, 850);
  await waitForText(page, 'Please calibrate first!');
  await page.evaluate(() => {
    const qw = Module.QW, draw = qw.drawSprite, tick = Module._quillo_web_tick;
    window.__banner = [];
    window.__turnFrames = {};  // turn -> frames it ran
    Module._quillo_web_tick = function (t) {
      const before = Module._quillo_web_frames_run(), wait = tick(t);
      window.__turnFrames[qw.loopTurns] = Module._quillo_web_frames_run() - before;
      return wait;
    };
    qw.drawSprite = function (id, frame, x, y) {
      const s = qw.sprites[id];
      if (s && s.name.startsWith('spr_adob_')) {
        window.__banner.push({ name: s.name, y, frame: Module._quillo_web_frames_run(), t: performance.now(), turn: qw.loopTurns });
      }
      return draw.apply(this, arguments);
    };
  });
  await runFor(page, 3 * 4444 + 500);
  const [drawn, turnFrames] = await page.evaluate(() => [window.__banner, window.__turnFrames]);
  // Each ad's first drawing, and the drawings of its slide after it.
  const ads = [];
  for (const d of drawn) {
    const last = ads[ads.length - 1];
    if (!last || last.name !== d.name) ads.push({ name: d.name, first: d, slide: [] });
    else if (last.slide.length === 0 || last.slide[last.slide.length - 1].frame !== d.frame) last.slide.push(d);
  }
  const said = JSON.stringify(ads.map((a) => ({ name: a.name, y: a.first.y, t: a.first.t.toFixed(1), slide: a.slide.map((d) => `${d.y}@${d.frame}`) })));
  assert.ok(ads.length >= 3, `three ads come in ${3 * 4444 + 500} ms: ${said}`);
  for (let i = 1; i < ads.length; ++i) {
    const ad = ads[i], gap = ad.first.t - ads[i - 1].first.t;
    assert.strictEqual(ad.first.y, -90, `ad ${i} is first drawn where it starts, in its own frame: ${said}`);
    // (The first ad seen may have come before the drawings were watched.)
    if (i > 1 || ads[0].first.y === -90) {
      assert.ok(gap >= 4444 - 0.001 && gap < 4444 + 2 * FRAME_MS, `ad ${i} comes ${gap.toFixed(1)} ms after the one before, not 4444: ${said}`);
    }
    const steps = ad.slide.filter((d) => d.y <= 0).slice(0, 9);
    assert.deepStrictEqual(steps.map((d) => d.y), [-80, -70, -60, -50, -40, -30, -20, -10, 0], `ad ${i} slides in step by step: ${said}`);
    steps.forEach((d, k) => assert.strictEqual(d.frame, ad.first.frame + k + 1, `ad ${i}'s slide step ${k + 1} is drawn in its own frame: ${said}`));
  }
  // Between the ads the screen sleeps (but where the promotion strip below fades in its next
  // picture, frame by frame, every five seconds): an ad comes out of a sleep, in a turn that ran
  // every frame slept through.
  const slept = ads.slice(1).map((a) => turnFrames[a.first.turn]);
  assert.ok(slept.some((n) => n > 1), `no ad came after a sleep: the turns that drew them ran ${slept.join(', ')} frames`);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
