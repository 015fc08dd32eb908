// Every task of the app with the keyboard and the accessibility tree alone: each control found by
// its role and name in Chromium's tree, reached with Tab and Shift+Tab and used with Enter, Space
// and the arrows (real key events), never a point on the screen. Beside it, the page's
// announcements (each new text of a live region, at the page's own time): calm enough to follow
// while a weight moves or a calibration counts, and the results a user waits for said once.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, until, pause, runFor, profile, iniValue } = require('./browser.js');
const { axTree, waitForNode, tabTo, settle, holdTilt } = require('./accessibility.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

// In the page, before its own scripts: `window.announced` gathers each change of a live region's
// text (an element with aria-live, or a status, alert or log, not turned off), with the page's
// clock time. The same words put in again are a new announcement too.
function recordAnnouncements() {
  if (window !== window.top) return;  // an ad's frame
  window.announced = [];
  window.opened = [];
  window.open = (url) => { window.opened.push(String(url)); return null; };
  const LIVE = '[aria-live], [role="status"], [role="alert"], [role="log"]';
  const said = new WeakMap();
  new MutationObserver((records) => {
    const regions = new Set();
    for (const r of records) {
      const el = r.target.nodeType === 1 ? r.target : r.target.parentElement;
      const region = el && el.closest(LIVE);
      if (region && region.getAttribute('aria-live') !== 'off') regions.add(region);
    }
    for (const region of regions) {
      const raw = region.textContent, text = raw.replace(/\s+/g, ' ').trim();
      if (text && said.get(region) !== raw) window.announced.push({ at: Date.now(), text });
      said.set(region, raw);
    }
  }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true,
                         attributeFilter: ['aria-live', 'role'] });
}

// A page of the app on its own clock, its announcements recorded.
function keyboardPage(settings, { query = '' } = {}) {
  return phone(env, { profile: settings, query, clock: true, init: recordAnnouncements });
}

// What the page announced from time `from` on (the page's clock, ms).
function announced(page, from = 0) {
  return page.evaluate((from) => window.announced.filter((a) => a.at >= from), from);
}
const now = (page) => page.evaluate(() => Date.now());

// The most announcements within any minute of the log.
function busiestMinute(log) {
  let most = 0;
  log.forEach((a, i) => { most = Math.max(most, log.slice(i).filter((b) => b.at < a.at + 60000).length); });
  return most;
}

// Waits until the page has announced a text that matches.
function waitForAnnounced(page, re, from = 0) {
  return until(page, async () => (await announced(page, from)).some((a) => re.test(a.text)),
               async () => `nothing announced matches ${re}: ${JSON.stringify((await announced(page, from)).map((a) => a.text))}`,
               { step: 250 });
}

async function key(page, name) {
  await page.keyboard.press(name);
  await pause(page, 100);
}

// Tab (or Shift+Tab) to the named control and press Enter on it.
async function activate(page, name, { back = false, key: with_ = 'Enter' } = {}) {
  await tabTo(page, name, { back });
  await key(page, with_);
}

// The tree's node of that name (the first), or undefined.
async function node(page, name) { return (await axTree(page)).find((n) => n.name === name); }

// Opens the list of a field, picks the named row and sees the field take it. The list is left
// to settle first: a row is pressed where it stands.
async function choose(page, field, row, { back = false } = {}) {
  await activate(page, field, { back });
  await waitForNode(page, 'option', row);
  await settle(page);
  await tabTo(page, row);
  await key(page, 'Enter');
  await until(page, async () => (await node(page, field) || {}).value === row, `${field}: ${row}`, { step: 250 });
}

const SHOWN = '[User]\nfirstrunhelp=shown\ndisableads=1\n';

test('the consent, read and accepted, then Continue once it is ready', { timeout: 120000 }, async (t) => {
  const page = await keyboardPage('[User]\n');
  await waitForNode(page, 'button', 'Accept');
  await t.test('the consent\'s words are in the tree', { todo: 'the pages\' static texts are described as texts' }, async () => {
    const tree = await axTree(page);
    assert.ok(tree.some((n) => n.role === 'heading' && /Consent/.test(n.name)), JSON.stringify(tree.map((n) => `${n.role}:${n.name}`)));
  });
  await activate(page, 'Privacy Policy');
  await until(page, () => page.evaluate(() => window.opened.length === 1), 'the privacy policy opened');
  const accepted = await now(page);
  await activate(page, 'Accept');
  await waitForNode(page, 'button', 'Continue', { enabled: true });
  await t.test('"Continue" is announced once, when it is ready', { todo: 'the page announces what becomes ready' }, async () => {
    await pause(page, 1000);
    assert.strictEqual((await announced(page, accepted)).filter((a) => /Continue/.test(a.text)).length, 1);
  });
  await activate(page, 'Continue');
  await waitForNode(page, 'slider', 'Scale type');
  assert.strictEqual(iniValue(await profile(page), 'firstrunhelp'), 'shown');
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test('a digital calibration and a reading, announced calmly', { timeout: 180000 }, async (t) => {
  const page = await keyboardPage(SHOWN);
  await waitForNode(page, 'status', 'Status');
  await holdTilt(page, 0.25);
  const counting = await now(page);
  await activate(page, 'Calibrate');
  await waitForNode(page, 'dialog', /^Do you want to watch/);
  await activate(page, 'No');
  await waitForAnnounced(page, /Place Calibration Weight/, counting);
  await holdTilt(page, 0.37);
  await waitForAnnounced(page, /Cal Factor: 500/, counting);
  const calibration = await announced(page, counting);
  await t.test('at most 15 announcements a minute while the calibration counts', { todo: 'the page announces calmly' },
               () => assert.ok(busiestMinute(calibration) <= 15, JSON.stringify(calibration.map((a) => a.text))));

  await holdTilt(page, 0.25);
  await activate(page, 'Start', { back: true });
  await waitForNode(page, 'status', 'Weight');
  await holdTilt(page, 0.37);
  await waitForAnnounced(page, /^6\.00 Grams$/);
  // A weight that moves for a minute: a new tilt every 2 s.
  const moving = await now(page);
  for (let i = 0; i < 30; ++i) {
    await holdTilt(page, 0.25 + (i % 7) * 0.02);
    await runFor(page, 2000);
  }
  const weighing = await announced(page, moving);
  assert.ok(weighing.length > 0, 'the moving weight was announced');
  await t.test('at most 15 announcements a minute while the weight moves', { todo: 'the page announces calmly' },
               () => assert.ok(busiestMinute(weighing) <= 15, `${busiestMinute(weighing)} in a minute`));
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

// Answers, with Tab and Enter, each system dialog that stands on the screen: the button `answers`
// gives for its text (the first whose pattern matches), until none is left.
async function answerDialogs(page, answers) {
  for (let i = 0; i < 6; ++i) {
    await settle(page);
    const dialog = (await axTree(page)).find((n) => n.role === 'dialog');
    if (!dialog) return;
    const answer = answers.find(([re]) => re.test(dialog.name));
    assert.ok(answer, `no answer for the dialog "${dialog.name}"`);
    await activate(page, answer[1]);
  }
  throw new Error('the dialogs never stopped coming');
}

// Moves a mark: the keys pressed on its button.
async function moveMark(page, mark, keys) {
  await tabTo(page, mark, { back: true });
  for (const k of keys) await key(page, k);
}

const VISUAL_DIALOGS = [[/lined up/, 'Yes'], [/photo/, 'OK'], [/./, 'OK']];

test('a visual calibration and a weighing, the marks moved by keys', { timeout: 150000, todo: 'the visual scale\'s marks move by keys' }, async () => {
  // Line-up mode (Windows), calibrated at 600 mg a pixel: the weighted line 10 pixels lower
  // in the second view reads 6.00 Grams.
  const page = await keyboardPage(SHOWN + 'scaletype=Visual\ncalibrated_visual=600\n', { query: '?os=windows' });
  await activate(page, 'Start');
  await waitForNode(page, 'button', 'Line mark');
  await activate(page, 'Start', { back: true });
  await answerDialogs(page, VISUAL_DIALOGS);
  await moveMark(page, 'Line mark', ['ArrowDown', 'ArrowDown', 'Shift+ArrowDown']);
  await activate(page, 'OK');
  await answerDialogs(page, VISUAL_DIALOGS);
  await moveMark(page, 'Line mark', ['Shift+ArrowDown']);
  await activate(page, 'OK');
  await answerDialogs(page, VISUAL_DIALOGS);
  await until(page, async () => (await axTree(page)).some((n) => /(^| )6\.00 Grams/.test(n.name)), 'the reading 6.00 Grams in the tree',
              { step: 250 });
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

const STORED = 'fake1=1000\nfake2=2000\nfake3=3000\nfake4=4000\nunits=Grams\ndecimals=2\n';

test('the prank scale gives each of its four stored values', { timeout: 120000, todo: 'the tare button\'s four slots are reached by keys' }, async () => {
  const page = await keyboardPage(SHOWN + 'scaletype=Fake\n' + STORED, { query: '?os=windows' });
  await activate(page, 'Start');
  await waitForNode(page, 'button', 'Tare');
  for (const slot of [1, 2, 3, 4]) {
    const from = await now(page);
    await activate(page, new RegExp(`^Tare ${slot}\\b`));  // the tare button's corner for the slot
    await runFor(page, 3500);  // the tare
    await activate(page, 'Scale', { back: true });
    await waitForAnnounced(page, new RegExp(`(^| )${slot}\\.00 Grams`), from);
    await activate(page, 'Scale');  // back to zero
    await runFor(page, 1000);
  }
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test('the showcase scale shows each of its four stored values', { timeout: 120000 }, async () => {
  const page = await keyboardPage(SHOWN + 'scaletype=Fake\n' + STORED, { query: '?os=android' });
  await activate(page, 'Start');
  await waitForNode(page, 'button', 'Weight 1');
  for (const slot of [1, 2, 3, 4]) {
    const from = await now(page);
    await activate(page, `Weight ${slot}`);
    await waitForAnnounced(page, new RegExp(`^${slot}\\.00 Grams$`), from);
  }
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

// Each pair of units, and the result of converting 1 of the first into the second.
const CONVERSIONS = [['Milligrams', 'Grams', '0.001'], ['Kilograms', 'Pounds', '2.2'], ['Ounces', 'Grams', '28.35']];

test('the converter gives its result, announced, for three pairs of units', { timeout: 150000 }, async (t) => {
  const page = await keyboardPage(SHOWN + 'shown_vid_help_note=1\n');
  await activate(page, 'Help');
  await waitForNode(page, 'button', 'Weight Converter');
  await activate(page, 'Weight Converter');
  await waitForNode(page, 'button', 'Convert');
  for (const [from, to, result] of CONVERSIONS) {
    for (const [field, unit] of [['From unit', from], ['To unit', to]]) {
      if ((await node(page, field)).value !== unit) await choose(page, field, unit);
    }
    const pressed = await now(page);
    await activate(page, 'Convert', { back: true });
    await pause(page, 1000);
    const said = (await announced(page, pressed)).map((a) => a.text);
    await t.test(`1 ${from} in ${to}: ${result}, announced once`, { todo: 'the converter\'s result is announced' }, () =>
      assert.strictEqual(said.filter((text) => new RegExp(`(^| )${result.replace('.', '\\.')}( |$)`).test(text)).length, 1,
                         JSON.stringify(said)));
  }
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

// Each settings page: its scale type, the changes made by keys and what the file keeps of them.
const SETTINGS_PAGES = [
  { scale: 'Digital', box: 'Stabilisation', key: 'stabilize_on', list: ['Units', 'Milligrams', 'units'] },
  { scale: 'Visual', box: 'New Theme', key: 'newtheme', list: ['Units', 'Pounds', 'units'] },
  { scale: 'Fake', box: 'Allow random variations', key: 'randomfake', list: ['Units', 'Ounce', 'units'], query: '?os=windows' }
];

test('each settings page, changed by keys, keeps what was chosen', { timeout: 180000 }, async () => {
  for (const { scale, box, key: boxKey, list: [field, choice, listKey], query = '' } of SETTINGS_PAGES) {
    const page = await keyboardPage(SHOWN + `scaletype=${scale}\n`, { query });
    await activate(page, 'Settings');
    await waitForNode(page, 'checkbox', box);
    const wasChecked = (await node(page, box)).checked;
    await tabTo(page, box);
    await key(page, 'Space');
    await until(page, async () => (await node(page, box)).checked !== wasChecked, `${scale}: "${box}" changed`, { step: 250 });
    await choose(page, field, choice, { back: true });
    await activate(page, 'Back');
    await waitForNode(page, 'slider', 'Scale type');
    const ini = await profile(page);
    assert.strictEqual(iniValue(ini, listKey), choice, `${scale}: ${ini}`);
    assert.strictEqual(iniValue(ini, boxKey), wasChecked === 'true' ? '0' : '1', `${scale}: ${ini}`);
    // Kept: a new visit's settings page shows them.
    await page.reload();
    await waitForNode(page, 'slider', 'Scale type');
    await activate(page, 'Settings');
    await waitForNode(page, 'checkbox', box);
    assert.notStrictEqual((await node(page, box)).checked, wasChecked, `${scale}: "${box}" kept`);
    assert.strictEqual((await node(page, field)).value, choice, `${scale}: ${field} kept`);
    assert.deepStrictEqual(page.errors, []);
    await page.context().close();
  }
});

test('the way out: the rate dialog, the survey and the exit pop-up answered', { timeout: 150000 }, async () => {
  // With the house ads on: the exit pop-up comes only then.
  const page = await keyboardPage('[User]\nfirstrunhelp=shown\nshowuninstallreason=1\n');
  await waitForNode(page, 'button', 'Continue', { enabled: true });
  await activate(page, 'Continue');
  await waitForNode(page, 'slider', 'Scale type');
  await activate(page, 'Back', { back: true });
  await waitForNode(page, 'dialog', 'Rate this app');
  await activate(page, 'Rate');
  await until(page, () => page.evaluate(() => window.opened.some((u) => /rate-share/.test(u))), 'the rate page opened');
  await until(page, async () => iniValue(await profile(page), 'ratedme') === 'yes', 'the rating kept');
  await waitForNode(page, 'button', 'No');
  await choose(page, 'Reason', 'Scales did not work');
  await activate(page, 'Yes');
  await waitForNode(page, 'dialog', 'Having trouble?');
  await activate(page, 'Troubleshooting');
  await until(page, () => page.evaluate(() => window.opened.some((u) => /not-working/.test(u))), 'the troubleshooting page opened');
  assert.strictEqual(iniValue(await profile(page), 'showuninstallreason'), '0');
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
