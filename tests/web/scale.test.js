// The digital scale on the phone's real sensor path: a calibration with synthetic devicemotion
// events (neutral at 0.25 g, then the 6000 mg weight tilting the phone to 0.37 g) stores the
// factor 500; the scale then reads the weight back from the same change of tilt; the calibration
// survives a reload of the page.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, waitFor, texts, waitForText, tapView, pause, profile, iniValue, shotPath } = require('./browser.js');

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
  await waitForText(page, 'Please calibrate first!');
  await holdTilt(page, 0.25);

  await tapView(page, ...CALIBRATE);
  await waitForText(page, /^Do you want to watch/);
  await page.keyboard.press('Escape');  // No
  await waitForText(page, 'Leave phone in neutral position');
  await waitForText(page, 'Place Calibration Weight (6000MG)');
  await holdTilt(page, 0.37);
  await waitForText(page, /Cal Factor: 500$/);
  const ini = await profile(page);
  assert.strictEqual(iniValue(ini, 'calfactor'), '500');
  assert.strictEqual(iniValue(ini, 'calweight'), '6000');

  // The zero is the tilt on entering the scale; 0.12 g more is the calibration weight.
  await holdTilt(page, 0.25);
  await tapView(page, ...START);
  await waitForText(page, 'Units: Grams - Sensitivity: 1200 (MG shift)');
  await waitForText(page, '0.00');
  await holdTilt(page, 0.37);
  await waitForText(page, '6.00');
  await holdTilt(page, 0.31);
  await waitForText(page, '3.00');
  assert.ok(!(await texts(page)).includes('6.00'));
  await page.screenshot({ path: shotPath('web-digital-scale.png') });

  // A reload starts the app again from the stored settings: calibrated.
  await page.evaluate(() => clearInterval(window.__tiltTimer));
  await page.reload();
  await waitForText(page, 'v16. Calibrated!');
  assert.ok((await texts(page)).includes('Cal Factor: 500'));
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

// Waits until the words drawn, read as one text, match `re` (a message box wraps its lines).
function waitForWords(page, re) {
  return waitFor(page, (src) => new RegExp(src).test(Module.QW.drawnTexts.join(' ')), re.source, `words drawn matching ${re}`);
}
const words = (page) => page.evaluate(() => Module.QW.drawnTexts.join(' '));

test('a missing or refused motion sensor is said once, in a message box, where the scale needs it', { timeout: 120000 }, async () => {
  // [what, page set-up, what the box says]
  const cases = [
    ['no sensor', null, /This browser gives the app no motion sensor, so the scale cannot weigh\./],
    ['access refused', () => {
      window.__asked = 0;
      DeviceMotionEvent.requestPermission = () => { window.__asked += 1; return Promise.resolve('denied'); };
    }, /Motion sensor access was refused, so the scale cannot weigh\. Tap the screen to be asked again\./]
  ];
  for (const [what, init, said] of cases) {
    // On the page's own clock: the two seconds below are past the page's wait for a first
    // reading (1.5 s) however busy the machine is.
    const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n', init, clock: true });
    await waitForText(page, 'v16. Calibrated!');
    // Nothing is said before the scale asks for the tilt.
    await pause(page, 2000);
    assert.doesNotMatch(await words(page), said, what);
    await tapView(page, ...START);
    await waitForWords(page, said);
    await page.screenshot({ path: shotPath(`web-sensor-${init ? 'refused' : 'none'}.png`) });
    if (init) {
      // The next tap asks again, where the browser allows it.
      await tapView(page, 320, 300);
      await waitFor(page, () => window.__asked === 2);
    }
    await page.keyboard.press('Escape');
    await waitFor(page, (src) => !new RegExp(src).test(Module.QW.drawnTexts.join(' ')), said.source, 'the message box closed');
    assert.match(await words(page), /Units: Grams/, what);
    // Once: the calibration, which keeps its own rule, does not say it again.
    await page.goBack();
    await waitForText(page, 'v16. Calibrated!');
    await pause(page, 1000);
    await tapView(page, ...CALIBRATE);
    await pause(page, 1000);
    if (/Do you want to watch/.test(await words(page))) await page.keyboard.press('Escape');
    await waitForText(page, 'Leave phone in neutral position');
    await pause(page, 1500);
    assert.doesNotMatch(await words(page), said, what);
    assert.deepStrictEqual(page.errors, []);
    await page.context().close();
  }
});
