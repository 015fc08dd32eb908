// The page boots the real app: a first visit reaches the consent page, whose Accept button is
// tapped through the page's pointer events and stores the answer at once; a returning visit goes
// straight to the main screen; nothing goes wrong in the page on the way.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, texts, waitForText, tapView, profile, iniValue, shotPath } = require('./browser.js');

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
  await page.waitForFunction(() => window.__asked.open.length === 1, null, { timeout: 5000 });
  assert.deepStrictEqual(await page.evaluate(() => window.__asked.open),
                         [['https://www.quillo-scales.example/privacy.html', '_blank']]);
  await page.evaluate(() => { window.__asked.vibrate = []; });
  assert.strictEqual(iniValue(await profile(page), 'firstrunhelp'), null);
  // Accept, in the view's coordinates (the page stands at view x 640).
  await tapView(page, 470, 830);
  await page.waitForFunction(() => !Module.QW.drawnTexts.includes('Ad Consent & Disclosure'), null, { timeout: 5000 });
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
  await page.waitForTimeout(1000);  // the title grows in over the first frames
  await page.screenshot({ path: shotPath('web-main-screen.png') });
  // The canvas fills the phone's screen at its pixel ratio, the view letterboxed in it.
  const geo = await page.evaluate(() => ({ w: Module.QW.canvas.width, h: Module.QW.canvas.height, box: Module.QW.box }));
  assert.deepStrictEqual([geo.w, geo.h], [1170, 2532]);
  assert.strictEqual(geo.box.w, 1170);
  assert.ok(Math.abs(geo.box.h - 1137 * 1170 / 640) <= 1);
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
