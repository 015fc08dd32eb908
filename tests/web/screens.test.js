// The page and the window show every screen alike: each screen reached by the same taps in the
// browser (640 x 1137 at pixel ratio 1) and in quillo-sim (whose screenshots the window's
// renderer draws), compared square by square within antialiasing. What moves on its own (a
// spinner, a rotating promotion, a pulse) is left out: the squares that change within a second
// in either backend.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { open, phone, waitFor, waitForLoaded, tapView, runFor } = require('./browser.js');

const ROOT = path.join(__dirname, '..', '..');
const SIM = process.env.QUILLO_SIM || path.join(ROOT, 'build', 'quillo-sim');
const SETTLE_FRAMES = 150;
// Largest difference of a 32-pixel square's average (0-255, any channel) that the two type
// and shape rasterisers make on the same screen.
const TOLERANCE = Number(process.env.SCREEN_TOL || 20);
const SQUARE = 32;

const SHOWN = { firstrunhelp: 'shown', disableads: '1', calfactor: '500', calibrated_visual: '2' };
// The message the help screen shows on its first visit, answered: by its OK button in the page,
// as a scripted answer in quillo-sim (whose dialogs are not drawn).
const NOTE_OK = ['ok', 320, 625];
// The promotion strip above the main screen's buttons shows one of its lines by chance.
const PROMOTION = [0, 950, 640, 1010];
// Each screen: the system, the settings file's [User] keys, the steps from the first screen
// shown (taps in view pixels, dialog answers) and the rectangles left out.
const SCREENS = [
  { name: 'main', os: 'android', ini: SHOWN, steps: [], skip: [PROMOTION] },
  { name: 'main-windows', os: 'windows', ini: SHOWN, steps: [], skip: [PROMOTION] },
  { name: 'settings-digital', os: 'android', ini: SHOWN, steps: [['tap', 80, 1070]] },
  { name: 'rate-page', os: 'android', ini: SHOWN, steps: [['tap', 400, 1070]] },
  { name: 'help', os: 'android', ini: SHOWN, steps: [['tap', 240, 1070], NOTE_OK] },
  { name: 'converter', os: 'android', ini: SHOWN, steps: [['tap', 240, 1070], NOTE_OK, ['tap', 320, 860]] },
  { name: 'consent', os: 'android', ini: { disableads: '1' }, steps: [] },
  { name: 'digital-scale', os: 'android', ini: SHOWN, steps: [['tap', 180, 835]] },
  { name: 'fake-scale', os: 'android', ini: { ...SHOWN, scaletype: 'Fake' }, steps: [['tap', 180, 835]] },
  { name: 'fake-scale-ios', os: 'ios', ini: { ...SHOWN, scaletype: 'Fake' }, steps: [['tap', 180, 835]] },
  { name: 'visual-scale', os: 'windows', ini: { ...SHOWN, scaletype: 'Visual' }, steps: [['tap', 180, 835]] }
];

// A phone lying flat, as quillo-sim's sensor is: a reading every frame, so the page knows it
// has a sensor and says nothing about one missing.
const STEADY_SENSOR = () => setInterval(() => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
  accelerationIncludingGravity: { x: 0, y: 0, z: 9.80665 }, interval: 16
})), 16);

const iniText = (ini) => '[User]\n' + Object.entries(ini).map(([k, v]) => `${k}=${v}`).join('\n') + '\n';

// The window's two screenshots of a screen, a second apart, as data URLs.
function windowShots(screen, dir) {
  const lines = [`os ${screen.os}`, ...Object.entries(screen.ini).map(([k, v]) => `ini User ${k} ${v}`),
                 'start', 'http ok', `frames ${SETTLE_FRAMES * 2}`];
  for (const [kind, x, y] of screen.steps) lines.push(kind === 'ok' ? 'dialog ok' : `tap ${x} ${y}`, `frames ${SETTLE_FRAMES}`);
  lines.push(`screenshot ${screen.name}-a.png`, 'frames 60', `screenshot ${screen.name}-b.png`);
  execFileSync(SIM, [], { cwd: dir, input: lines.join('\n') + '\n',
                          env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  return ['a', 'b'].map((k) => 'data:image/png;base64,' +
    fs.readFileSync(path.join(dir, `${screen.name}-${k}.png`)).toString('base64'));
}

const canvasShot = (page) => page.evaluate(() => Module.QW.screenDataURL());

// `frames` of the app's on the page's own clock, the last of them painting every picture and
// face asked for by then: a decoding runs in real time, however few frames it takes.
async function settle(page, frames) {
  await runFor(page, (frames - 1) * 1000 / 60);
  await waitForLoaded(page);
  await runFor(page, 1000 / 60);
}

// In the page: the squares where the page's picture and the window's differ, leaving out those
// that change on their own in either.
function compareInPage([pageA, pageB, winA, winB, limit, Q, skip]) {
  const load = (src) => { const i = new Image(); i.src = src; return i.decode().then(() => i); };
  return Promise.all([pageA, pageB, winA, winB].map(load)).then((imgs) => {
    const W = imgs[2].width, H = imgs[2].height;
    if (imgs[0].width !== W || imgs[0].height !== H) return { size: [imgs[0].width, imgs[0].height, W, H] };
    const px = imgs.map((img) => {
      const c = document.createElement('canvas');
      c.width = W; c.height = H;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, W, H).data;
    });
    const mean = (d, tx, ty) => {
      const s = [0, 0, 0];
      for (let y = ty; y < ty + Q; ++y) for (let x = tx; x < tx + Q; ++x) for (let k = 0; k < 3; ++k) s[k] += d[4 * (y * W + x) + k];
      return s.map((v) => v / (Q * Q));
    };
    const apart = (a, b) => Math.max(...a.map((v, k) => Math.abs(v - b[k])));
    let worst = { d: 0 }, moving = 0;
    for (let ty = 0; ty + Q <= H; ty += Q / 2) {
      for (let tx = 0; tx + Q <= W; tx += Q / 2) {
        if (skip.some(([l, t, r, b]) => tx + Q > l && tx < r && ty + Q > t && ty < b)) continue;
        const [pa, pb, wa, wb] = px.map((d) => mean(d, tx, ty));
        if (apart(pa, pb) > 1 || apart(wa, wb) > 1) { ++moving; continue; }
        const d = apart(pa, wa);
        if (d > worst.d) worst = { d, x: tx, y: ty };
      }
    }
    return { worst, moving, over: worst.d > limit };
  });
}

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

test('every screen looks the same in the page as in the window', async () => {
  assert.ok(fs.existsSync(SIM), `no ${SIM}: build the native tree (build/) first`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quillo-screens-'));
  const problems = [];
  try {
    for (const screen of SCREENS) {
      const [winA, winB] = windowShots(screen, dir);
      const page = await phone(env, { profile: iniText(screen.ini), viewport: { width: 640, height: 1137 }, scale: 1,
                                      query: `?os=${screen.os}`, clock: true, init: STEADY_SENSOR });
      await waitFor(page, () => window.Module && Module.QW && Module.QW.firstFrameMs > 0);
      await settle(page, SETTLE_FRAMES * 2);
      for (const [, x, y] of screen.steps) {
        await tapView(page, x, y);
        await settle(page, SETTLE_FRAMES);
      }
      const pageA = await canvasShot(page);
      await settle(page, 60);
      const pageB = await canvasShot(page);
      if (process.env.QUILLO_SHOTS) {
        for (const [name, url] of [['web', pageA], ['desktop', winA]])
          fs.writeFileSync(path.join(process.env.QUILLO_SHOTS, `${screen.name}-${name}.png`), Buffer.from(url.split(',')[1], 'base64'));
      }
      const r = await page.evaluate(compareInPage, [pageA, pageB, winA, winB, TOLERANCE, SQUARE, screen.skip || []]);
      if (r.size || r.over) problems.push(`${screen.name}: ${JSON.stringify(r)}`);
      else if (process.env.SCREEN_REPORT) console.log(screen.name, JSON.stringify(r));
      assert.deepStrictEqual(page.errors, []);
      await page.context().close();
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  assert.deepStrictEqual(problems, []);
});
