// The page boots the real app: a first visit reaches the consent page, whose Accept button is
// tapped through the page's pointer events and stores the answer at once; a returning visit goes
// straight to the main screen; nothing goes wrong in the page on the way.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, texts, waitForText, tapView, profile, iniValue } = require('./browser.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

test('a first visit shows the consent page, and a tap on Accept reaches its button', async () => {
  const page = await phone(env);
  await waitForText(page, 'Ad Consent & Disclosure');
  assert.strictEqual(iniValue(await profile(page), 'firstrunhelp'), null);
  // Accept, in the view's coordinates (the page stands at view x 640).
  await tapView(page, 470, 830);
  await page.waitForFunction(() => !Module.QW.drawnTexts.includes('Ad Consent & Disclosure'), null, { timeout: 5000 });
  assert.strictEqual(iniValue(await profile(page), 'firstrunhelp'), 'shown');
  await page.screenshot({ path: process.env.QUILLO_SHOTS ? process.env.QUILLO_SHOTS + '/after-accept.png' : '/dev/null' }).catch(() => {});
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test('a returning visit boots to the main screen with its panel and buttons', async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n' });
  await waitForText(page, 'v16. Calibrated!');
  const lines = await texts(page);
  assert.ok(lines.includes('Cal Factor: 500'), lines.join(' | '));
  // The canvas fills the phone's screen at its pixel ratio, the view letterboxed in it.
  const geo = await page.evaluate(() => ({ w: Module.QW.canvas.width, h: Module.QW.canvas.height, box: Module.QW.box }));
  assert.deepStrictEqual([geo.w, geo.h], [1170, 2532]);
  assert.strictEqual(geo.box.w, 1170);
  assert.ok(Math.abs(geo.box.h - 1137 * 1170 / 640) <= 1);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
