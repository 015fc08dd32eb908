// The page boots the real app: a first visit reaches the consent page, whose Accept button is
// tapped through the page's pointer events and stores the answer at once; a returning visit goes
// straight to the main screen; nothing goes wrong in the page on the way.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, waitFor, texts, waitForText, waitForPainted, tapView, pause, profile, iniValue, shotPath } = require('./browser.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

test('a first visit shows the consent page, and a tap on Accept reaches its button', async () => {
  // What the app asks of the browser is recorded (and nothing is really opened).
  const page = await phone(env, {
    init: () => {
      window.__asked = { vibrate: [], open: [] };
      navigator.vibrate = (ms) => { window.__asked.vibrate.push(ms); return true; };
      window.open = (url, target) => { window.__asked.open.push([url, target]); return {}; };
    }
  });
  await waitForText(page, 'Ad Consent & Disclosure');
  // The privacy policy opens in a new window; the page stays.
  await tapView(page, 320, 700);
  await waitFor(page, () => window.__asked.open.length === 1);
  assert.deepStrictEqual(await page.evaluate(() => window.__asked.open),
                         [['https://www.quillo-scales.example/privacy.html', '_blank']]);
  await page.evaluate(() => { window.__asked.vibrate = []; });
  assert.strictEqual(iniValue(await profile(page), 'firstrunhelp'), null);
  // Accept, in the view's coordinates (the page stands at view x 640).
  await tapView(page, 470, 830);
  await waitFor(page, () => !Module.QW.drawnTexts.includes('Ad Consent & Disclosure'));
  assert.strictEqual(iniValue(await profile(page), 'firstrunhelp'), 'shown');
  // Accept's short vibration reached the phone.
  assert.ok((await page.evaluate(() => window.__asked.vibrate)).includes(38));
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test('a returning visit boots to the main screen with its panel and buttons', async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n' });
  await waitForText(page, 'v16. Calibrated!');
  const lines = await texts(page);
  assert.ok(lines.includes('Cal Factor: 500'), lines.join(' | '));
  await pause(page, 1000);  // the title grows in over the first frames
  await page.screenshot({ path: shotPath('web-main-screen.png') });
  // The screen fills the phone's at its pixel ratio, the view letterboxed in it.
  const geo = await page.evaluate(() => ({ w: Module.QW.width, h: Module.QW.height, box: Module.QW.box }));
  assert.deepStrictEqual([geo.w, geo.h], [1170, 2532]);
  assert.strictEqual(geo.box.w, 1170);
  assert.ok(Math.abs(geo.box.h - 1137 * 1170 / 640) <= 1);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test('a screen whose art has not come yet keeps the frame before on the screen, then draws with its art', async () => {
  // The art of every screen but the boot screen is held back until the test lets it through.
  let letThrough;
  const held = new Promise((resolve) => { letThrough = resolve; });
  const page = await phone(env, {
    profile: '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n',
    routes: [[/\/art\.[0-9a-f]{16}\.json$/, async (route) => { await held; await route.continue(); }]]
  });
  // The app has gone on to the main screen (its controls are mirrored for screen readers)...
  await waitFor(page, () => Module.QW.firstFrameMs > 0 && Module.QW.a11y.nodes.some((n) => n.name === 'Settings'));
  const shown = await page.evaluate(() => Module.QW.screenDataURL());
  await pause(page, 500);
  // ...but the screen still shows the boot screen's last frame: nothing of the main screen drawn
  // without its pictures, nor a picture's stand-in.
  assert.strictEqual(await page.evaluate(() => Module.QW.screenDataURL()), shown);
  assert.ok(!(await texts(page)).includes('v16. Calibrated!'), (await texts(page)).join(' | '));
  letThrough();
  await waitForText(page, 'v16. Calibrated!');
  await waitForPainted(page);
  // The main screen, every picture it draws in.
  const drawn = await page.evaluate(() => {
    const qw = Module.QW;
    return { waiting: qw.sprites.filter((s) => s && (s.waiting || !s.image)).map((s) => s.name), screen: qw.screenDataURL() };
  });
  assert.deepStrictEqual(drawn.waiting, []);
  assert.notStrictEqual(drawn.screen, shown);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test('text is measured with the faces the other backends use, to their figures', async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\n' });
  await waitForText(page, 'Please calibrate first!');
  // [bold, size, text, line height, width] as the desktop's font library measures them.
  const table = [
    [0, 18, 'Please calibrate first!', 21, 191],
    [0, 24, 'Units: Grams - Sensitivity: 1200 (MG shift)', 28, 507],
    [1, 52, 'Ad Consent & Disclosure', 61, 721],
    [1, 72, '6.00', 84, 177],
    [1, 40, 'Please calibrate first!', 47, 487]
  ];
  const got = await page.evaluate((rows) => rows.map(([b, z, t]) => [Module.QW.lineHeight(b, z), Module.QW.textWidth(b, z, t)]), table);
  table.forEach(([b, z, t, lh, w], i) => {
    assert.strictEqual(got[i][0], lh, `line height of ${b ? 'bold ' : ''}${z}`);
    // Hinted and unhinted advances differ by a pixel or two over a line.
    assert.ok(Math.abs(got[i][1] - w) <= 3, `"${t}" at ${z}: ${got[i][1]} against ${w}`);
  });
  await page.context().close();
});

test("the app's code failing to arrive is said on the page, not left at \"Loading…\"", { timeout: 60000 }, async () => {
  for (const [file, re] of [['quillo.wasm', /\/quillo(\.[0-9a-f]{16})?\.wasm$/], ['quillo.js', /\/quillo(\.[0-9a-f]{16})?\.js$/]]) {
    const context = await env.browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
    const page = await context.newPage();
    await page.route(re, (r) => r.fulfill({ status: 503, contentType: 'text/plain', body: 'busy' }));
    await page.goto(env.url);
    await waitFor(page, (t) => document.getElementById('status').textContent === t && !document.getElementById('status').hidden,
                  `The app could not load its code (${file}).`);
    await context.close();
  }
});

test('the screen around the view carries the backdrop, and the status bar its colour', { timeout: 60000 }, async () => {
  // [device, a point of the letterbox and the view's pixel beside it, in canvas pixels]
  const devices = [
    [{ width: 390, height: 844 }, 3, (b) => [[b.x + b.w / 2, 2], [b.x + b.w / 2, b.y], [b.x + b.w / 2, b.y + b.h + 10], [b.x + b.w / 2, b.y + b.h - 1]]],
    [{ width: 820, height: 1180 }, 2, (b) => [[2, b.y + b.h / 2], [b.x, b.y + b.h / 2], [b.x + b.w + 10, b.y + b.h / 2], [b.x + b.w - 1, b.y + b.h / 2]]]
  ];
  for (const [viewport, scale, points] of devices) {
    const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\n', viewport, scale });
    await waitForText(page, 'Please calibrate first!');
    await waitForPainted(page);  // the backdrop, whose edges the bars carry
    const box = await page.evaluate(() => Module.QW.box);
    const [barA, edgeA, barB, edgeB] = points(box).map(([x, y]) => [Math.round(x), Math.round(y)]);
    const px = await page.evaluate((pts) => pts.map(([x, y]) => Array.from(Module.QW.readPixels(x, y, 1, 1).data.slice(0, 3))),
                                   [barA, edgeA, barB, edgeB]);
    const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 12);
    const label = `${viewport.width}x${viewport.height}: ${JSON.stringify(px)}`;
    assert.ok(px[0].some((v) => v > 8) && near(px[0], px[1]) && near(px[2], px[3]), label);
    const theme = await page.evaluate(() => document.querySelector('meta[name="theme-color"]').content);
    assert.strictEqual(theme, await page.evaluate(() => Module.QW.backdropColour), label);
    assert.notStrictEqual(theme, '#000000');
    await page.screenshot({ path: shotPath(`web-letterbox-${viewport.width}.png`) });
    await page.context().close();
  }
});
