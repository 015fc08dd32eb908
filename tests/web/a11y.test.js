// The app to a screen reader and a keyboard: on every screen the accessibility tree names every
// control the app describes and axe-core finds nothing serious; a whole first run, calibration
// and weighing by keyboard alone, read through the tree and the live region; the pulse of the
// rate dialog stands still for a user who asked for less motion.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone } = require('./browser.js');
const { axTree, waitForNode, tabTo, missingFromTree, seriousViolations } = require('./accessibility.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

const READY = '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\ncalibrated_visual=1\n';

// The sensor reports `y` g from now on, about 60 times a second.
function holdTilt(page, y) {
  return page.evaluate((y) => {
    window.__tiltY = y;
    if (window.__tiltTimer) return;
    window.__tiltTimer = setInterval(() => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
      accelerationIncludingGravity: { x: 0, y: window.__tiltY * 9.80665, z: 9.0 }, interval: 16
    })), 16);
  }, y);
}

// A control pressed the way a screen reader presses it: its element's activation.
async function press(page, role, name) {
  await waitForNode(page, role, name, { enabled: true });
  await page.evaluate(([name]) => {
    const i = Module.QW.a11y.nodes.findIndex((n) => n.name === name);
    Module.QW.a11yActivate(i);
  }, [name]);
}

async function expectDescribed(page, screen) {
  // A slide or an opening settles first: the same description half a second apart.
  const described = () => page.evaluate(() => JSON.stringify(Module.QW.a11y.nodes.map((n) => [n.role, n.name, n.box])));
  for (let last = '', i = 0; i < 20; ++i) {
    const now = await described();
    if (now === last) break;
    last = now;
    await page.waitForTimeout(500);
  }
  const { nodes, missing } = await missingFromTree(page);
  assert.ok(nodes.length > 0, `${screen}: nothing described`);
  assert.deepStrictEqual(missing, [], `${screen}: not in the accessibility tree`);
  assert.deepStrictEqual(await seriousViolations(page), [], `${screen}: axe-core`);
}

test('every screen names its controls in the accessibility tree, with no serious axe finding', { timeout: 240000 }, async () => {
  // The first run: consent, the interstitial, the main screen, the rate dialog and the survey.
  const first = await phone(env, { profile: '[User]\nshowuninstallreason=1\n' });
  await waitForNode(first, 'button', 'Accept');
  await expectDescribed(first, 'consent');
  await press(first, 'button', 'Accept');
  await waitForNode(first, 'button', 'Continue', { timeout: 30000 });
  await expectDescribed(first, 'interstitial');
  await press(first, 'button', 'Continue');
  await waitForNode(first, 'slider', 'Scale type', { timeout: 30000 });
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
  // Back, page by page, to the main screen.
  for (let i = 0; i < 4 && !(await axTree(first)).some((n) => n.name === 'Scale type'); ++i) {
    await press(first, 'button', 'Back');
    await first.waitForTimeout(1500);
  }
  await waitForNode(first, 'slider', 'Scale type', { timeout: 10000 });
  await press(first, 'button', 'Back');
  await waitForNode(first, 'dialog', 'Rate this app');
  await expectDescribed(first, 'rate dialog');
  await press(first, 'button', 'Close');
  await waitForNode(first, 'button', 'No', { timeout: 10000 });
  await expectDescribed(first, 'survey');
  assert.deepStrictEqual(first.errors, []);
  await first.context().close();

  // Each settings page and each scale, from a main screen ready for it.
  for (const scale of ['Digital', 'Visual', 'Fake']) {
    const page = await phone(env, { profile: READY + `scaletype=${scale}\nallowfake=1\n` });
    await waitForNode(page, 'button', 'Settings');
    await press(page, 'button', 'Settings');
    await waitForNode(page, 'button', 'Back');
    await page.waitForFunction(() => Module.QW.view.x > 0, null, { timeout: 5000 });
    await expectDescribed(page, `${scale} settings`);
    await press(page, 'button', 'Back');
    await page.waitForFunction(() => Module.QW.view.x === 0, null, { timeout: 5000 });
    await press(page, 'button', 'Start');
    await waitForNode(page, 'status', /Weight|Status/, { timeout: 30000 });
    await expectDescribed(page, `${scale} scale`);
    assert.deepStrictEqual(page.errors, []);
    await page.context().close();
  }
});

test('a first run, a calibration and a weighing by keyboard alone', { timeout: 180000 }, async () => {
  const page = await phone(env, { profile: '[User]\ndisableads=0\n' });
  await waitForNode(page, 'button', 'Accept');
  await tabTo(page, 'Accept');
  await page.keyboard.press('Enter');
  await waitForNode(page, 'button', 'Continue', { enabled: true, timeout: 30000 });
  await tabTo(page, 'Continue');
  await page.keyboard.press('Enter');

  await waitForNode(page, 'status', 'Status', { timeout: 30000 });
  await holdTilt(page, 0.25);
  await tabTo(page, 'Calibrate');
  await page.keyboard.press('Enter');
  await waitForNode(page, 'dialog', /^Do you want to watch/);
  await page.keyboard.press('Escape');  // No
  const panel = () => page.evaluate(() => {
    const i = Module.QW.a11y.nodes.findIndex((n) => n.name === 'Status');
    return i < 0 ? '' : Module.QW.a11y.elements[i].textContent;
  });
  await assertEventually(async () => /Place Calibration Weight/.test(await panel()), 20000);
  await holdTilt(page, 0.37);
  await assertEventually(async () => /Cal Factor: 500/.test(await panel()), 25000);

  await holdTilt(page, 0.25);
  await tabTo(page, 'Start', { back: true });
  await page.keyboard.press('Space');
  await waitForNode(page, 'button', 'Continue', { enabled: true, timeout: 30000 });
  await tabTo(page, 'Continue');
  await page.keyboard.press('Enter');
  await waitForNode(page, 'status', 'Weight', { timeout: 30000 });
  await holdTilt(page, 0.37);
  // The reading is announced: the polite live region holds it, and the tree reads it.
  await assertEventually(() => page.evaluate(() =>
    [...document.querySelectorAll('[aria-live="polite"]')].some((e) => e.textContent === '6.00 Grams')), 5000);
  assert.ok((await axTree(page)).some((n) => n.name === '6.00 Grams'));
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
    await page.goto(env.url);
    await press(page, 'button', 'Back');
    await waitForNode(page, 'dialog', 'Rate this app');
    const clip = await page.evaluate(() => {
      const el = Module.QW.a11y.elements[Module.QW.a11y.nodes.findIndex((n) => n.role === 'dialog')];
      const r = el.getBoundingClientRect();
      // Its top half: the pulse moves its top edge; the promotion strip below changes by itself.
      return { x: r.left, y: r.top, width: r.width, height: r.height / 2 };
    });
    await page.waitForTimeout(1500);  // the screen's own opening has settled
    const before = await page.screenshot({ clip });
    await page.waitForTimeout(400);
    still[motion] = before.equals(await page.screenshot({ clip }));
    await context.close();
  }
  assert.deepStrictEqual(still, { 'reduce': true, 'no-preference': false });
});

async function assertEventually(check, timeout) {
  const until = Date.now() + timeout;
  while (!(await check())) {
    if (Date.now() > until) throw new Error('not within ' + timeout + ' ms');
    await new Promise((r) => setTimeout(r, 100));
  }
}
