// The arrow keys tilt the scale where there is no motion sensor, and count as a tilt source: a
// computer, whose keyboard tilts, is never told it has no sensor; a phone told so sees the note
// go once a key tilts the scale; and the reading follows the keys.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, waitForText, tapView } = require('./browser.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

const START = [180, 835];
const NOTE = /This browser gives the app no motion sensor/;
const PROFILE = '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n';

// No devicemotion event ever comes, as in a browser without a sensor.
function noSensor() { delete window.DeviceMotionEvent; }
const words = (page) => page.evaluate(() => Module.QW.drawnTexts.join(' '));

// The reading follows the keys: 0.01 g a press (0.1 with Shift), 0.12 g being the 6000 mg weight
// (the scale moves for a change of more than its sensitivity, 1200 mg).
async function readingFollowsKeys(page, from) {
  await waitForText(page, from);
  await page.keyboard.press('Shift+ArrowUp');
  await waitForText(page, (Number(from) + 5).toFixed(2), 5000);
  for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowUp');
  await waitForText(page, (Number(from) + 6.5).toFixed(2), 5000);
  await page.keyboard.press('Shift+ArrowDown');
  await waitForText(page, (Number(from) + 1.5).toFixed(2), 5000);
}

test('on a computer the arrow keys tilt the scale, and no note says a sensor is missing', { timeout: 60000 }, async () => {
  const page = await phone(env, { profile: PROFILE, init: noSensor, mobile: false, viewport: { width: 800, height: 900 }, scale: 1 });
  await waitForText(page, 'v16. Calibrated!');
  await tapView(page, ...START);
  await waitForText(page, 'Units: Grams - Sensitivity: 1200 (MG shift)', 20000);
  await readingFollowsKeys(page, '0.00');
  assert.doesNotMatch(await words(page), NOTE);
  assert.strictEqual(await page.evaluate(() => Module.QW.tiltState()), 0);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test('on a phone without a sensor the note goes once a key tilts the scale', { timeout: 60000 }, async () => {
  const page = await phone(env, { profile: PROFILE, init: noSensor });
  await waitForText(page, 'v16. Calibrated!');
  await tapView(page, ...START);
  await page.waitForFunction((src) => new RegExp(src).test(Module.QW.drawnTexts.join(' ')), NOTE.source, { timeout: 20000, polling: 50 });
  await page.keyboard.press('ArrowUp');  // a keyboard joined to the phone
  await page.waitForFunction((src) => !new RegExp(src).test(Module.QW.drawnTexts.join(' ')), NOTE.source, { timeout: 5000, polling: 50 });
  await page.keyboard.press('ArrowDown');
  await readingFollowsKeys(page, '0.00');
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
