// The app to a screen reader: on every screen the accessibility tree names every control the app
// describes, and axe-core finds nothing serious.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, until, waitFor, pause } = require('./browser.js');
const { axTree, waitForNode, missingFromTree, seriousViolations, described, settle, READY, press, holdTilt } = require('./accessibility.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

async function expectDescribed(page, screen) {
  await settle(page);
  const { nodes, missing } = await missingFromTree(page);
  assert.ok(nodes.length > 0, `${screen}: nothing described`);
  assert.deepStrictEqual(missing, [], `${screen}: not in the accessibility tree`);
  assert.deepStrictEqual(await seriousViolations(page), [], `${screen}: axe-core`);
}

test('every screen names its controls in the accessibility tree, with no serious axe finding', { timeout: 240000 }, async () => {
  // The first run: consent, the interstitial, the main screen, the rate dialog and the survey.
  const first = await phone(env, { profile: '[User]\nshowuninstallreason=1\n', clock: true });
  await waitForNode(first, 'button', 'Accept');
  await expectDescribed(first, 'consent');
  await press(first, 'button', 'Accept');
  await waitForNode(first, 'button', 'Continue');
  await expectDescribed(first, 'interstitial');
  await press(first, 'button', 'Continue');
  await waitForNode(first, 'slider', 'Scale type');
  await expectDescribed(first, 'main');
  await press(first, 'button', 'Help');
  // A system dialog (the note on the videos) holds the screen first.
  await waitForNode(first, 'dialog', /demonstration videos/);
  await expectDescribed(first, 'system dialog');
  await press(first, 'button', 'OK');
  await waitForNode(first, 'button', 'Weight Converter');
  await expectDescribed(first, 'help');
  await press(first, 'button', 'Weight Converter');
  await waitForNode(first, 'button', 'Convert');
  await expectDescribed(first, 'converter');
  // Back, page by page, to the main screen: each press brings another page, which settles.
  for (let i = 0; i < 4 && !(await axTree(first)).some((n) => n.name === 'Scale type'); ++i) {
    const before = await described(first);
    await press(first, 'button', 'Back');
    await until(first, async () => (await described(first)) !== before, 'another page after Back');
    await settle(first);
  }
  await waitForNode(first, 'slider', 'Scale type');
  await press(first, 'button', 'Back');
  await waitForNode(first, 'dialog', 'Rate this app');
  await expectDescribed(first, 'rate dialog');
  await press(first, 'button', 'Close');
  await waitForNode(first, 'button', 'No');
  await expectDescribed(first, 'survey');
  assert.deepStrictEqual(first.errors, []);
  await first.context().close();

  // Each settings page and each scale, from a main screen ready for it.
  for (const scale of ['Digital', 'Visual', 'Fake']) {
    const page = await phone(env, { profile: READY + `scaletype=${scale}\nallowfake=1\n`, clock: true });
    await waitForNode(page, 'button', 'Settings');
    await press(page, 'button', 'Settings');
    await waitForNode(page, 'button', 'Back');
    await waitFor(page, () => Module.QW.view.x > 0);
    await expectDescribed(page, `${scale} settings`);
    await press(page, 'button', 'Back');
    await waitFor(page, () => Module.QW.view.x === 0);
    await press(page, 'button', 'Start');
    await waitForNode(page, 'status', /Weight|Status/);
    await expectDescribed(page, `${scale} scale`);
    assert.deepStrictEqual(page.errors, []);
    await page.context().close();
  }
});

// Every text the page's one live region is given, with the page's clock, from the page's start.
function listen() {
  if (window !== window.top) return;  // an ad's frame
  window.__said = [];
  document.addEventListener('DOMContentLoaded', () => {
    const region = document.getElementById('announcements');
    new MutationObserver(() => window.__said.push({ text: region.textContent.trim(), at: Date.now() }))
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
}
const saidSince = (page, from) => page.evaluate((from) => window.__said.filter((s) => s.at >= from), from);
const pageNow = (page) => page.evaluate(() => Date.now());

// The mirrored elements in reading order: role, and the words a screen reader reads for each.
const readingOrder = (page) => page.evaluate(() => [...document.querySelectorAll('#controls [role]')].map((e) =>
  `${e.getAttribute('role')}: ${e.getAttribute('aria-label') || e.textContent}`));
const element = (page, role, name) => page.evaluate(([role, name]) => {
  const e = [...document.querySelectorAll(`#controls [role="${role}"]`)]
    .find((e) => (e.getAttribute('aria-label') || e.textContent) === name);
  return e && Object.fromEntries([...e.attributes].map((a) => [a.name, a.value]).concat([['text', e.textContent]]));
}, [role, name]);

test('the page reads every text in order and speaks through one calm live region', { timeout: 240000 }, async () => {
  const page = await phone(env, { profile: '[User]\ndisableads=1\n', clock: true, init: listen });
  await waitForNode(page, 'button', 'Accept');
  // The consent: its heading and its whole text before the buttons, Accept last.
  const order = await readingOrder(page);
  const at = (re) => order.findIndex((line) => re.test(line));
  assert.ok(at(/^heading: Ad Consent & Disclosure$/) === 0, order.join('\n'));
  assert.ok(at(/^paragraph: For our statistics .* See our privacy policy for full details\.$/) === 1, order.join('\n'));
  assert.ok(at(/^button: Accept$/) > 1, order.join('\n'));
  assert.ok((await axTree(page)).some((n) => n.role === 'StaticText' && /By pressing accept you consent/.test(n.name)));
  // Nothing else of the page is a live region.
  assert.deepStrictEqual(await page.evaluate(() => [...document.querySelectorAll('[aria-live]:not([aria-live="off"]), [role="status"]:not([aria-live="off"]), [role="alert"], [role="log"]')]
    .map((e) => e.id)), ['announcements']);
  await press(page, 'button', 'Accept');
  await waitForNode(page, 'slider', 'Scale type');

  // A calibration: each phase is told as it starts, its ticks are not, and its outcome once.
  await holdTilt(page, 0.25);
  const calibrating = await pageNow(page);
  await press(page, 'button', 'Calibrate');
  await waitForNode(page, 'dialog', /^Do you want to watch/);
  await page.keyboard.press('Escape');  // No
  const panel = async () => (await element(page, 'status', 'Status')) || {};
  await until(page, async () => /Place Calibration Weight/.test((await panel()).text), 'the second phase', { step: 500 });
  await holdTilt(page, 0.37);
  await until(page, async () => /Cal Factor: 500/.test((await panel()).text), 'the calibration done', { step: 500 });
  await pause(page, 2000);
  const told = (await saidSince(page, calibrating)).map((s) => s.text);
  assert.strictEqual(told.length, 3, told.join(' | '));
  assert.match(told[0], /^Leave phone in neutral position\. Please Wait 10 Seconds\.$/);
  assert.match(told[1], /^Place Calibration Weight \(6000MG\)\. Please Wait 15 Seconds\.$/);
  assert.match(told[2], /^v\S+ Calibrated! Cal Weight: 6000 \(MG\)\. .*Cal Factor: 500/);
  assert.ok(!told.some((t) => t.includes('#')));
  assert.strictEqual((await panel())['aria-live'], 'off');

  // The digital scale under a hand that never stops: told at most once every four seconds.
  await press(page, 'button', 'Start');
  await waitForNode(page, 'status', 'Weight');
  const weighing = await pageNow(page);
  for (let ms = 0; ms < 60000; ms += 250) {
    await holdTilt(page, 0.25 + 0.05 * ((ms / 250) % 8));
    await pause(page, 250);
  }
  const weights = await saidSince(page, weighing);
  assert.ok(weights.length >= 5 && weights.length <= 15, `a minute of a moving weight told ${weights.length} times: ${weights.map((s) => s.text).join(' | ')}`);
  assert.ok(weights.every((s) => / Grams$/.test(s.text)));
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test('results, pick-list fields and the selector say what they hold', { timeout: 240000 }, async () => {
  const page = await phone(env, { profile: READY + 'scaletype=Fake\nallowfake=1\nshowuninstallreason=1\n', clock: true, init: listen });
  await waitForNode(page, 'slider', 'Scale type');
  // The selector reads as the stop's name under it.
  await until(page, async () => (await element(page, 'slider', 'Scale type'))['aria-valuetext'] === 'Showcase',
    async () => `the selector's value text: ${JSON.stringify(await element(page, 'slider', 'Scale type'))}`);

  // A pick-list field is a read-only combo box with its value, closed; its list marks the value's row.
  await press(page, 'button', 'Settings');
  await waitForNode(page, 'combobox', 'Display unit');
  const field = await element(page, 'combobox', 'Display unit');
  assert.strictEqual(field.text, 'Grams');
  assert.strictEqual(field['aria-expanded'], 'false');
  assert.strictEqual(field['aria-readonly'], 'true');
  await press(page, 'combobox', 'Display unit');
  await waitForNode(page, 'option', 'Ounce');
  assert.strictEqual((await element(page, 'option', 'Grams'))['aria-selected'], 'true');
  assert.strictEqual((await element(page, 'option', 'Ounce'))['aria-selected'], 'false');
  await press(page, 'option', 'Ounce');
  await until(page, async () => (await element(page, 'combobox', 'Display unit') || {}).text === 'Ounce', 'Ounce chosen');
  await press(page, 'button', 'Back');
  await waitFor(page, () => Module.QW.view.x === 0);

  // The converter's result is a status, told once when Convert gives it.
  await press(page, 'button', 'Help');
  await waitForNode(page, 'dialog', /demonstration videos/);
  await press(page, 'button', 'OK');
  await press(page, 'button', 'Weight Converter');
  await waitForNode(page, 'button', 'Convert');
  await waitForNode(page, 'status', 'Result');
  assert.strictEqual((await element(page, 'status', 'Result')).text, 'PRESS CONVERT ! Grams');
  const converting = await pageNow(page);
  await press(page, 'button', 'Convert');
  await until(page, async () => (await element(page, 'status', 'Result')).text === '0.001 Grams', 'the result');
  await pause(page, 6000);
  assert.deepStrictEqual((await saidSince(page, converting)).map((s) => s.text), ['0.001 Grams']);
  for (let i = 0; i < 4 && !(await axTree(page)).some((n) => n.name === 'Scale type'); ++i) {
    await press(page, 'button', 'Back');
    await pause(page, 2000);
  }

  // The survey's reason: a combo box, closed, whose list then covers the page and alone is read.
  await waitForNode(page, 'slider', 'Scale type');
  await press(page, 'button', 'Back');
  await waitForNode(page, 'dialog', 'Rate this app');
  await waitForNode(page, 'heading', 'Enjoying the app?');
  await waitForNode(page, 'button', 'Rate now');
  await press(page, 'button', 'Close');
  await waitForNode(page, 'combobox', 'Reason');
  assert.strictEqual((await element(page, 'combobox', 'Reason'))['aria-expanded'], 'false');
  await press(page, 'combobox', 'Reason');
  await waitForNode(page, 'option', 'Badly Designed');
  assert.deepStrictEqual(await page.evaluate(() => [...document.querySelectorAll('#controls > [role]')].map((e) => e.getAttribute('role'))),
    ['listbox'], 'only the list is read while it covers the page');
  assert.deepStrictEqual(await seriousViolations(page), [], 'the survey with its list open: axe-core');
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
