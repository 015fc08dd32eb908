// The settings file in the page's local storage when the storage will not take it: at its quota,
// a confirmed calibration weight stays in force for the visit, the page says once why settings
// cannot be saved, and the stored text stays whole through a reload; a stored text larger than
// the app reads is left as it is through a start.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, tapView, runUntil, runUntilText, profile, iniValue, PROFILE_KEY } = require('./browser.js');
const { holdTilt } = require('./accessibility.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

const SETTINGS = [80, 1070], CALWEIGHT_FIELD = [320, 266], START = [180, 835];
const FULL = 'Settings cannot be saved: the storage is full! Your changes are kept until the app is closed.';

// Fills the page's storage to its quota with keys of the test's own.
function fillStorage(page) {
  return page.evaluate(() => {
    let chunk = 1 << 20, i = 0;
    while (chunk >= 1) {
      try { localStorage.setItem('test-filler-' + i++, 'x'.repeat(chunk)); } catch (e) { chunk >>= 1; }
    }
  });
}

function freeStorage(page) {
  return page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('test-filler-'))
    .forEach((k) => localStorage.removeItem(k)));
}

// Counts, frame by frame, the times a message that settings cannot be saved comes up.
function countSettingsMessages(page) {
  return page.evaluate(() => {
    window.settingsMessages = 0;
    let up = false;
    const watch = () => {
      const now = Module.QW.drawnTexts.join(' ').includes('Settings cannot be saved');
      if (now && !up) window.settingsMessages += 1;
      up = now;
      requestAnimationFrame(watch);
    };
    watch();
  });
}
const shownMessages = (page) => page.evaluate(() => window.settingsMessages);
const words = (page) => page.evaluate(() => Module.QW.drawnTexts.join(' '));

// A calibration weight typed on the Digital settings page and confirmed; then the page is left
// with the browser's back, which stores its fields.
async function confirmCalweight(page, text) {
  await tapView(page, ...SETTINGS);
  await runUntil(page, () => Module.QW.view.x === 640);
  await tapView(page, ...CALWEIGHT_FIELD);
  await runUntil(page, () => document.activeElement && document.activeElement.id === 'entry');
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  await runUntil(page, () => document.activeElement.id !== 'entry');
  await page.goBack();
}

// A screen change: the digital scale and back; the main screen reads the settings again.
async function toScaleAndBack(page, sensitivity) {
  await tapView(page, ...START);
  await runUntilText(page, `Units: Grams - Sensitivity: ${sensitivity} (MG shift)`);
  await page.goBack();
  await runUntilText(page, 'v16. Calibrated!');
}

test('at its quota, the visit keeps a confirmed weight, says so once, and the stored text stays whole through a reload', { timeout: 120000 }, async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n', clock: true });
  await runUntilText(page, 'Cal Weight: 6000 (MG)');
  await holdTilt(page, 0.25);  // a sensor, so the scale has nothing to say of it
  await countSettingsMessages(page);
  const before = await profile(page);
  await fillStorage(page);

  // Leaving the settings page stores its fields: the store fails, and the page says why.
  await confirmCalweight(page, '7000');
  await runUntil(page, (said) => Module.QW.drawnTexts.join(' ').includes(said), 20000, 'Settings cannot be saved');
  assert.strictEqual((await words(page)).replace(/\s+/g, ' ').includes(FULL), true, await words(page));
  assert.strictEqual(await profile(page), before, 'the stored text is as it was');
  await page.keyboard.press('Escape');
  await runUntilText(page, 'Cal Weight: 7000 (MG)');

  await toScaleAndBack(page, 1400);
  assert.ok((await page.evaluate(() => Module.QW.drawnTexts)).includes('Cal Weight: 7000 (MG)'), 'the visit keeps 7000');
  assert.strictEqual(await shownMessages(page), 1, 'said once');
  assert.strictEqual(await profile(page), before);

  // A reload, the storage still full: the new visit starts from the stored text, whole.
  await page.reload();
  await runUntilText(page, 'Cal Weight: 6000 (MG)');
  assert.strictEqual(await profile(page), before);

  // With room again, the next store takes the change and keeps every key.
  await freeStorage(page);
  await confirmCalweight(page, '8000');
  await runUntilText(page, 'Cal Weight: 8000 (MG)');
  const ini = await profile(page);
  assert.strictEqual(iniValue(ini, 'calweight'), '8000', ini);
  assert.strictEqual(iniValue(ini, 'firstrunhelp'), 'shown', ini);
  assert.strictEqual(iniValue(ini, 'calfactor'), '500', ini);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test('a stored settings text larger than the app reads is left as it is through a start', { timeout: 60000 }, async () => {
  // 5 MiB as the app counts it (UTF-8), of two-byte characters: the page's storage holds about
  // 5 Mi UTF-16 units, so the same size of one-byte characters would not fit in it.
  const head = '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n;';
  const big = head + '\u00e9'.repeat(Math.ceil((5 * 1024 * 1024 - head.length - 1) / 2)) + '\n';
  assert.ok(Buffer.byteLength(big) >= 5 * 1024 * 1024);
  const page = await phone(env, { profile: big, clock: true });
  // Read as no settings at all: a first run, on to the consent page; the main screen stored
  // its keys on the way (in memory only).
  await runUntil(page, () => Module.QW.a11y.nodes.some((n) => n.name === 'Accept'), 30000);
  assert.strictEqual(await page.evaluate((k) => localStorage.getItem(k), PROFILE_KEY) === big, true,
    'the stored text is unchanged');
  const notes = await page.evaluate(() => [...Module.QW.noted]);
  assert.ok(notes.some((n) => n.includes('larger than the app reads')), notes.join('\n'));
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
