// The app to a keyboard: a whole first run, calibration and weighing by keyboard alone, read
// through the accessibility tree and the live region; Enter on the scale selector grabs nothing;
// a system dialog holds the Tab, its field named by its question, and gives the focus back; the
// pulse of the rate dialog stands still for a user who asked for less motion.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, ownClock, until, waitFor, pause, profile, iniValue } = require('./browser.js');
const { axTree, waitForNode, tabTo, READY, holdTilt, press } = require('./accessibility.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

// What the main panel's readout says to a screen reader.
const panelText = (page) => page.evaluate(() => {
  const i = Module.QW.a11y.nodes.findIndex((n) => n.name === 'Status');
  return i < 0 ? '' : Module.QW.a11y.elements[i].textContent;
});

test('a first run, a calibration and a weighing by keyboard alone', { timeout: 180000 }, async () => {
  const page = await phone(env, { profile: '[User]\ndisableads=0\n', clock: true });
  await waitForNode(page, 'button', 'Accept');
  await tabTo(page, 'Accept');
  await page.keyboard.press('Enter');
  await waitForNode(page, 'button', 'Continue', { enabled: true });
  await tabTo(page, 'Continue');
  await page.keyboard.press('Enter');

  await waitForNode(page, 'status', 'Status');
  await holdTilt(page, 0.25);
  await tabTo(page, 'Calibrate');
  await page.keyboard.press('Enter');
  await waitForNode(page, 'dialog', /^Do you want to watch/);
  await page.keyboard.press('Escape');  // No
  const panel = () => panelText(page);
  const panelSays = async () => `the panel says "${await panel()}"`;
  await until(page, async () => /Place Calibration Weight/.test(await panel()), panelSays, { step: 500 });
  await holdTilt(page, 0.37);
  await until(page, async () => /Cal Factor: 500/.test(await panel()), panelSays, { step: 500 });

  await holdTilt(page, 0.25);
  await tabTo(page, 'Start', { back: true });
  await page.keyboard.press('Space');
  await waitForNode(page, 'button', 'Continue', { enabled: true });
  await tabTo(page, 'Continue');
  await page.keyboard.press('Enter');
  await waitForNode(page, 'status', 'Weight');
  await holdTilt(page, 0.37);
  // The reading is announced: the polite live region holds it, and the tree reads it.
  await until(page, () => page.evaluate(() =>
    [...document.querySelectorAll('[aria-live="polite"]')].some((e) => e.textContent === '6.00 Grams')),
  'a live region saying "6.00 Grams"', { step: 500 });
  assert.ok((await axTree(page)).some((n) => n.name === '6.00 Grams'));
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

// What has the page's focus: its role or id, and its name.
const focused = (page) => page.evaluate(() => {
  const el = document.activeElement;
  return { id: el.id, name: el.getAttribute('aria-label') || '', inDialog: !!el.closest('[role="dialog"]') };
});

test('Enter on the scale selector grabs nothing, so Calibrate calibrates the scale type as it was', { timeout: 90000 }, async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\n', clock: true });
  await waitForNode(page, 'slider', 'Scale type');
  await tabTo(page, 'Scale type');
  await page.keyboard.press('Enter');
  await pause(page, 200);
  await tabTo(page, 'Calibrate');
  await page.keyboard.press('Enter');
  await waitForNode(page, 'dialog', /^Do you want to watch/);
  await page.keyboard.press('Escape');  // No
  const panel = () => panelText(page);
  await until(page, async () => /Leave phone in neutral position/.test(await panel()),
    async () => `the calibration never started: the panel says "${await panel()}"`);
  assert.strictEqual(iniValue(await profile(page), 'scaletype'), 'Digital');
  assert.strictEqual(await page.evaluate(() => Module.QW.a11y.nodes.find((n) => n.name === 'Scale type').value), 'Digital');
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test('a system dialog holds the Tab round its named field and buttons, and gives the focus back', { timeout: 90000 }, async () => {
  const page = await phone(env, { profile: READY, clock: true });
  await waitForNode(page, 'button', 'Settings');
  // No dialog: the page's text field is no Tab stop and not in the tree.
  for (let i = 0; i < 14; ++i) {
    await page.keyboard.press('Tab');
    assert.notStrictEqual((await focused(page)).id, 'entry', `Tab ${i + 1} reached the hidden entry`);
  }
  assert.ok(!(await axTree(page)).some((n) => n.role === 'textbox' && n.name === 'Entry'));
  await tabTo(page, 'Settings');
  await page.keyboard.press('Enter');
  await waitFor(page, () => Module.QW.view.x === 640);
  await tabTo(page, 'Calibration weight');
  await page.keyboard.press('Enter');

  // The dialog's field is the page's own, inside the dialog, named by the question.
  const question = /^Enter calibration weight/;
  await waitForNode(page, 'textbox', question);
  await waitFor(page, () => document.activeElement.id === 'entry');
  assert.ok((await focused(page)).inDialog);
  const round = [];
  for (const key of ['Tab', 'Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab']) {
    await page.keyboard.press(key);
    const f = await focused(page);
    assert.ok(f.inDialog, `${key} left the dialog for ${JSON.stringify(f)}`);
    round.push(f.id === 'entry' ? 'entry' : f.name);
  }
  assert.deepStrictEqual(round, ['Cancel', 'OK', 'entry', 'Cancel', 'entry', 'OK', 'Cancel']);
  await page.keyboard.press('Shift+Tab');
  assert.strictEqual((await focused(page)).id, 'entry');
  await page.keyboard.type('250');
  await page.keyboard.press('Enter');
  await until(page, async () => (await focused(page)).name === 'Calibration weight',
    async () => `the focus went to ${JSON.stringify(await focused(page))}, not back to the field`);
  assert.strictEqual(await page.evaluate(() => Module.QW.a11y.nodes.find((n) => n.name === 'Calibration weight').value), '250');
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test('the rate dialog stands still for a user who asked for less motion', { timeout: 90000 }, async () => {
  const still = {};
  for (const motion of ['reduce', 'no-preference']) {
    const context = await env.browser.newContext({ reducedMotion: motion, viewport: { width: 390, height: 844 } });
    await context.route('https://api.quillo-scales.example/**', (r) =>
      r.fulfill({ status: 200, body: '', headers: { 'Access-Control-Allow-Origin': '*' } }));
    await context.addInitScript((text) => localStorage.setItem('quillo:/quillo/Profile.ini', text), READY);
    const page = await context.newPage();
    // On the page's own clock: the pictures below stand exactly 100 ms of the pulse apart.
    await ownClock(page);
    await page.goto(env.url);
    await press(page, 'button', 'Back');
    await waitForNode(page, 'dialog', 'Rate this app');
    const clip = await page.evaluate(() => {
      const el = Module.QW.a11y.elements[Module.QW.a11y.nodes.findIndex((n) => n.role === 'dialog')];
      const r = el.getBoundingClientRect();
      // Its top half: the pulse moves its top edge; the promotion strip below changes by itself.
      return { x: r.left, y: r.top, width: r.width, height: r.height / 2 };
    });
    await pause(page, 1500);  // the screen's own opening has settled
    // Five pictures over 400 ms: a pulse turning between two of them cannot look still in all.
    const first = await page.screenshot({ clip });
    let same = true;
    for (let i = 0; i < 4; ++i) {
      await pause(page, 100);
      same = same && first.equals(await page.screenshot({ clip }));
    }
    still[motion] = same;
    await context.close();
  }
  assert.deepStrictEqual(still, { 'reduce': true, 'no-preference': false });
});
