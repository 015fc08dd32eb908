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
async function activate(page, name, { back = false } = {}) {
  await tabTo(page, name, { back });
  await key(page, 'Enter');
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

// At most 15 announcements in any minute of what was announced from `from` on.
async function assertCalm(page, from, what) {
  const log = await announced(page, from);
  assert.ok(busiestMinute(log) <= 15, `${what}: ${JSON.stringify(log.map((a) => [a.at - from, a.text]))}`);
}

// The end of a walk: no error on the page.
async function finish(page) {
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
}

const SHOWN = '[User]\nfirstrunhelp=shown\ndisableads=1\n';

test('the consent, read and accepted, then Continue once it is ready', { timeout: 120000 }, async () => {
  const page = await keyboardPage('[User]\n');
  await waitForNode(page, 'button', 'Accept');
  // Read: its heading and its words are the tree's.
  const tree = await axTree(page);
  assert.ok(tree.some((n) => n.role === 'heading' && n.name === 'Ad Consent & Disclosure'), 'the consent\'s heading');
  assert.ok(tree.some((n) => n.role === 'StaticText' && /By pressing accept you consent/.test(n.name)), 'the consent\'s words');
  await activate(page, 'Privacy Policy');
  await until(page, () => page.evaluate(() => window.opened.length === 1), 'the privacy policy opened');
  const accepted = await now(page);
  await activate(page, 'Accept');
  await waitForNode(page, 'button', 'Continue', { enabled: true });
  await waitForAnnounced(page, /continue now/i, accepted);
  await pause(page, 2000);
  const ready = (await announced(page, accepted)).map((a) => a.text);
  assert.strictEqual(ready.filter((text) => /continue now/i.test(text)).length, 1, JSON.stringify(ready));
  await activate(page, 'Continue');
  await waitForNode(page, 'slider', 'Scale type');
  assert.strictEqual(iniValue(await profile(page), 'firstrunhelp'), 'shown');
  await finish(page);
});

test('a digital calibration and a reading, announced calmly', { timeout: 180000 }, async () => {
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
  await assertCalm(page, counting, 'while the calibration counts');

  await holdTilt(page, 0.25);
  await activate(page, 'Start', { back: true });
  await waitForNode(page, 'status', 'Weight');
  const weighing = await now(page);
  await holdTilt(page, 0.37);
  await waitForAnnounced(page, /^6\.00 Grams$/, weighing);
  // A weight that moves for a minute: a new tilt every 2 s.
  for (let i = 0; i < 30; ++i) {
    await holdTilt(page, 0.25 + (i % 7) * 0.02);
    await runFor(page, 2000);
  }
  assert.ok((await announced(page, weighing)).length > 2, 'the moving weight was announced');
  await assertCalm(page, weighing, 'while the weight moves');
  await finish(page);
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

const VISUAL_DIALOGS = [[/video demonstration/, 'No'], [/lined up/, 'Yes'], [/./, 'OK']];

// The visual scale's two views in line-up mode: the first as it comes, the second with the
// weighted line 10 pixels lower, moved by keys.
async function twoViews(page) {
  await activate(page, 'Start', { back: true });
  await answerDialogs(page, VISUAL_DIALOGS);
  await activate(page, 'OK');
  await answerDialogs(page, VISUAL_DIALOGS);
  await moveMark(page, 'Line mark', ['Shift+ArrowDown']);
  await activate(page, 'OK');
  await answerDialogs(page, VISUAL_DIALOGS);
}

test('a visual calibration and a weighing, the marks moved by keys', { timeout: 150000 }, async () => {
  // Line-up mode (Windows). The calibration with the line 10 pixels lower under the 6000 mg
  // calibration weight keeps 600 mg a pixel; the weighing with it 10 pixels lower reads that weight.
  const page = await keyboardPage(SHOWN + 'scaletype=Visual\n', { query: '?os=windows' });
  const calibrating = await now(page);
  await activate(page, 'Calibrate');
  await answerDialogs(page, VISUAL_DIALOGS);
  await waitForNode(page, 'button', 'Line mark');
  await twoViews(page);
  await waitForNode(page, 'slider', 'Scale type');
  assert.strictEqual(iniValue(await profile(page), 'calibrated_visual'), '600');
  await activate(page, 'Start');
  await waitForNode(page, 'button', 'Line mark');
  await twoViews(page);
  await until(page, async () => (await axTree(page)).some((n) => /(^| )6\.00 Grams/.test(n.name)), 'the reading 6.00 Grams in the tree',
              { step: 250 });
  await assertCalm(page, calibrating, 'while the marks move');
  await finish(page);
});

const STORED = 'fake1=1000\nfake2=2000\nfake3=3000\nfake4=4000\nunits=Grams\ndecimals=2\n';

test('the prank scale gives each of its four stored values', { timeout: 120000 }, async () => {
  const page = await keyboardPage(SHOWN + 'scaletype=Fake\n' + STORED, { query: '?os=windows' });
  await activate(page, 'Start');
  await waitForNode(page, 'button', /^Tare 1\b/);
  const arrived = await now(page);
  for (const slot of [1, 2, 3, 4]) {
    const from = await now(page);
    await activate(page, new RegExp(`^Tare ${slot}\\b`));  // the tare button's corner for the slot
    await runFor(page, 3500);  // the tare
    await activate(page, 'Scale', { back: true });
    await waitForAnnounced(page, new RegExp(`(^| )${slot}\\.00 Grams`), from);
    await activate(page, 'Scale');  // back to zero
    await runFor(page, 1000);
  }
  await assertCalm(page, arrived, 'while the readings climb and fall');
  await finish(page);
});

test('the showcase scale shows each of its four stored values', { timeout: 120000 }, async () => {
  const page = await keyboardPage(SHOWN + 'scaletype=Fake\n' + STORED, { query: '?os=android' });
  await activate(page, 'Start');
  await waitForNode(page, 'button', 'Weight 1');
  const arrived = await now(page);
  for (const slot of [1, 2, 3, 4]) {
    const from = await now(page);
    await activate(page, `Weight ${slot}`);
    await waitForAnnounced(page, new RegExp(`^${slot}\\.00 Grams$`), from);
  }
  await assertCalm(page, arrived, 'while the readings change');
  await finish(page);
});

// Each pair of units, and the result of converting 1 of the first into the second.
const CONVERSIONS = [['Milligrams', 'Grams', '0.001'], ['Kilograms', 'Pounds', '2.2046244201837'], ['Ounces', 'Grams', '28.35']];

test('the converter gives its result, announced once, for three pairs of units', { timeout: 150000 }, async () => {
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
    const told = new RegExp(`^${result.replace('.', '\\.')} ${to}$`);
    await waitForAnnounced(page, told, pressed);
    await pause(page, 2000);
    const said = (await announced(page, pressed)).map((a) => a.text);
    assert.strictEqual(said.filter((text) => told.test(text)).length, 1, `1 ${from} in ${to}: ${JSON.stringify(said)}`);
  }
  await finish(page);
});

// Each settings page: its scale type, the changes made by keys and what the file keeps of them.
const SETTINGS_PAGES = [
  { scale: 'Digital', box: 'Stabilisation', key: 'stabilize_on', list: ['Display unit', 'Milligrams', 'units'],
    typed: ['Calibration weight', '5000', 'calweight'] },
  { scale: 'Visual', box: 'New Theme', key: 'newtheme', list: ['Display unit', 'Pounds', 'units'], typed: ['Decimal places', '3', 'decimals'] },
  { scale: 'Fake', box: 'Allow random variations', key: 'randomfake', list: ['Display unit', 'Ounce', 'units'],
    typed: ['FAKE 1', '1500', 'fake1'], query: '?os=windows' }
];

test('each settings page, changed by keys, keeps what was chosen', { timeout: 180000 }, async () => {
  for (const { scale, box, key: boxKey, list: [field, choice, listKey], typed: [entry, text, entryKey], query = '' } of SETTINGS_PAGES) {
    const page = await keyboardPage(SHOWN + `scaletype=${scale}\n`, { query });
    await activate(page, 'Settings');
    await waitForNode(page, 'checkbox', box);
    const wasChecked = (await node(page, box)).checked;
    await tabTo(page, box);
    await key(page, 'Space');
    await until(page, async () => (await node(page, box)).checked !== wasChecked, `${scale}: "${box}" changed`, { step: 250 });
    await choose(page, field, choice, { back: true });
    // Typed into the entry its dialog opens with the old value selected, and confirmed.
    await activate(page, entry, { back: true });
    await waitForNode(page, 'dialog', /./);
    await page.keyboard.type(text);
    await key(page, 'Enter');
    await until(page, async () => (await node(page, entry) || {}).value === text, `${scale}: ${entry} ${text}`, { step: 250 });
    await activate(page, 'Back');
    await waitForNode(page, 'slider', 'Scale type');
    const ini = await profile(page);
    assert.strictEqual(iniValue(ini, listKey), choice, `${scale}: ${ini}`);
    assert.strictEqual(iniValue(ini, entryKey), text, `${scale}: ${ini}`);
    assert.strictEqual(iniValue(ini, boxKey), wasChecked === 'true' ? '0' : '1', `${scale}: ${ini}`);
    // Kept: a new visit's settings page shows them.
    await page.reload();
    await waitForNode(page, 'slider', 'Scale type');
    await activate(page, 'Settings');
    await waitForNode(page, 'checkbox', box);
    assert.notStrictEqual((await node(page, box)).checked, wasChecked, `${scale}: "${box}" kept`);
    assert.strictEqual((await node(page, field)).value, choice, `${scale}: ${field} kept`);
    assert.strictEqual((await node(page, entry)).value, text, `${scale}: ${entry} kept`);
    await finish(page);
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
  await activate(page, 'Rate now');
  await until(page, () => page.evaluate(() => window.opened.some((u) => /rate-share/.test(u))), 'the rate page opened');
  await until(page, async () => iniValue(await profile(page), 'ratedme') === 'yes', 'the rating kept');
  await waitForNode(page, 'button', 'No');
  await choose(page, 'Reason', 'Scales did not work');
  await activate(page, 'Yes');
  await waitForNode(page, 'dialog', 'Having trouble?');
  await activate(page, 'Get help');
  await until(page, () => page.evaluate(() => window.opened.some((u) => /not-working/.test(u))), 'the troubleshooting page opened');
  assert.strictEqual(iniValue(await profile(page), 'showuninstallreason'), '0');
  await finish(page);
});
