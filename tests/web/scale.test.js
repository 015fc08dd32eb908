// The digital scale on the phone's real sensor path: a calibration with synthetic devicemotion
// events (neutral at 0.25 g, then the 6000 mg weight tilting the phone to 0.37 g) stores the
// factor 500; the scale then reads the weight back from the same change of tilt; the calibration
// survives a reload of the page.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, texts, runUntilText, tapView, profile, iniValue, shotPath } = require('./browser.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

const CALIBRATE = [460, 835], START = [180, 835];

// The sensor reports `y` g from now on, about 60 times a second, as a phone's does.
function holdTilt(page, y) {
  return page.evaluate((y) => {
    window.__tiltY = y;
    if (window.__tiltTimer) return;
    window.__tiltTimer = setInterval(() => {
      window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
        accelerationIncludingGravity: { x: 0, y: window.__tiltY * 9.80665, z: 9.0 }, interval: 16
      }));
      // A sensorless reading (all null) comes now and then, and is ignored.
      window.dispatchEvent(new DeviceMotionEvent('devicemotion', {}));
    }, 16);
  }, y);
}

test('a calibration by tilt, the scale reading by tilt, and both after a reload', { timeout: 120000 }, async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\n', clock: true });
  await runUntilText(page, 'Please calibrate first!');
  await holdTilt(page, 0.25);

  await tapView(page, ...CALIBRATE);
  await runUntilText(page, /^Do you want to watch/);
  await page.keyboard.press('Escape');  // No
  await runUntilText(page, 'Leave phone in neutral position');
  await runUntilText(page, 'Place Calibration Weight (6000MG)', 15000);
  await holdTilt(page, 0.37);
  await runUntilText(page, /Cal Factor: 500$/, 20000);
  const ini = await profile(page);
  assert.strictEqual(iniValue(ini, 'calfactor'), '500');
  assert.strictEqual(iniValue(ini, 'calweight'), '6000');

  // The zero is the tilt on entering the scale; 0.12 g more is the calibration weight.
  await holdTilt(page, 0.25);
  await tapView(page, ...START);
  await runUntilText(page, 'Units: Grams - Sensitivity: 1200 (MG shift)', 20000);
  await runUntilText(page, '0.00');
  await holdTilt(page, 0.37);
  await runUntilText(page, '6.00', 5000);
  await holdTilt(page, 0.31);
  await runUntilText(page, '3.00', 5000);
  assert.ok(!(await texts(page)).includes('6.00'));
  await page.screenshot({ path: shotPath('web-digital-scale.png') });

  // A reload starts the app again from the stored settings: calibrated.
  await page.evaluate(() => clearInterval(window.__tiltTimer));
  await page.reload();
  await runUntilText(page, 'v16. Calibrated!');
  assert.ok((await texts(page)).includes('Cal Factor: 500'));
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
