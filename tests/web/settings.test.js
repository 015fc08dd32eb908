// Settings through the page: a text field's dialog is drawn in the canvas and typed into with
// the keyboard (the hidden field the phone's keyboard uses); the browser's back (history back)
// leaves the settings page, which stores its keys then and not before; a reload keeps them.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, waitFor, texts, waitForText, tapView, profile, iniValue, PROFILE_KEY } = require('./browser.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

const SETTINGS = [80, 1070], CALWEIGHT_FIELD = [320, 266];

test('history back leaves the settings page and stores its keys', { timeout: 60000 }, async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\n' });
  await waitForText(page, 'Please calibrate first!');
  await tapView(page, ...SETTINGS);
  await waitFor(page, () => Module.QW.view.x === 640);

  // The calibration weight's dialog: typed with the keyboard, confirmed with Enter.
  await tapView(page, ...CALWEIGHT_FIELD);
  await waitFor(page, () => document.activeElement && document.activeElement.id === 'entry');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('7000');
  await waitForText(page, '7000');
  await page.keyboard.press('Enter');
  await waitFor(page, () => document.activeElement.id !== 'entry');
  // Changes reach the file only when the page is left.
  assert.strictEqual(iniValue(await profile(page), 'calweight'), null);

  await page.goBack();
  await waitFor(page, () => Module.QW.view.x === 0);
  const ini = await profile(page);
  assert.strictEqual(iniValue(ini, 'calweight'), '7000');
  assert.strictEqual(iniValue(ini, 'units'), 'Grams');
  assert.strictEqual(iniValue(ini, 'sensitivity'), '20');
  assert.strictEqual(iniValue(ini, 'disableads'), '1');
  // The app is still there: the back key is armed again for the next press.
  assert.ok((await texts(page)).includes('Please calibrate first!'));
  assert.strictEqual(await page.evaluate(() => history.state && history.state.quillo), 'app');

  await page.reload();
  await waitForText(page, 'Please calibrate first!');
  assert.strictEqual(iniValue(await profile(page), 'calweight'), '7000');
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test("typing into a dialog replaces its default, as a phone's own field does", { timeout: 60000 }, async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\ncalweight=6000\n' });
  await waitForText(page, 'Please calibrate first!');
  await tapView(page, ...SETTINGS);
  await waitFor(page, () => Module.QW.view.x === 640);
  await tapView(page, ...CALWEIGHT_FIELD);
  await waitFor(page, () => document.activeElement && document.activeElement.id === 'entry');
  await page.keyboard.type('7000');
  await waitForText(page, '7000');
  assert.ok(!(await texts(page)).includes('60007000'));
  await page.keyboard.press('Enter');
  await page.goBack();
  await waitFor(page, () => Module.QW.view.x === 0);
  assert.strictEqual(iniValue(await profile(page), 'calweight'), '7000');
  await page.context().close();
});

test('a stored settings text with a NUL or a lone surrogate keeps every key on reading and writing', { timeout: 60000 }, async () => {
  // [what, the odd value, what the app keeps of it]: each stands before keys the app must still see.
  const cases = [['a NUL', 'a\u0000b', 'a\u0000b'], ['a lone surrogate', 'a\ud800', 'a\ufffd']];
  for (const [what, odd, kept] of cases) {
    const text = `[User]\nfirstrunhelp=shown\nfake1=${odd}\ndisableads=1\ncalfactor=500\nunits=Ounce\n`;
    const page = await phone(env, {
      init: `if (window === window.top && !sessionStorage.getItem('seeded')) {
        localStorage.setItem(${JSON.stringify(PROFILE_KEY)}, ${JSON.stringify(text)});
        sessionStorage.setItem('seeded', '1');
      }`
    });
    await waitForText(page, 'Cal Factor: 500');
    // The settings page writes the file back when it is left.
    await tapView(page, ...SETTINGS);
    await waitFor(page, () => Module.QW.view.x === 640);
    await page.goBack();
    await waitFor(page, () => Module.QW.view.x === 0);
    const ini = await profile(page);
    assert.strictEqual(iniValue(ini, 'units'), 'Ounce', what);
    assert.strictEqual(iniValue(ini, 'calfactor'), '500', what);
    assert.ok(ini.includes(`\nfake1=${kept}\n`), `${what}: ${JSON.stringify(ini)}`);
    assert.deepStrictEqual(page.errors, []);
    await page.context().close();
  }
});
