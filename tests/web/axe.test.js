// axe-core on every screen of the app, with WCAG 2.2's rules at levels A and AA and its best
// practices, at 100 % and at the browser's zoom of 200 %: each finds nothing. The screens are
// reached the way a screen reader reaches them, by the names the app gives its controls.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, waitFor } = require('./browser.js');
const { AXE_TAGS, axeViolations, described, settle, READY } = require('./accessibility.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

// Waits until the app describes a control of that name (a text, or a RegExp), whatever role the
// page gives it, and (with `enabled`) not disabled.
function waitNamed(page, name, { enabled = false } = {}) {
  const want = name instanceof RegExp ? { re: name.source } : { s: name };
  return waitFor(page, ([want, enabled]) => Module.QW.a11y.nodes.some((n) =>
    (want.re ? new RegExp(want.re).test(n.name) : n.name === want.s) && (!enabled || !n.disabled)), [want, enabled],
  async () => `no control "${name}" in ${await described(page)}`);
}

// Presses the named control as a screen reader does: its element's activation.
async function pressNamed(page, name) {
  await waitNamed(page, name, { enabled: true });
  await page.evaluate((name) => Module.QW.a11yActivate(Module.QW.a11y.nodes.findIndex((n) => n.name === name)), name);
}

// Each walk: the settings file and the page's address, then its steps: a control to press, Back
// pressed page by page until the named control is there, or a screen to check once it is.
const WALKS = [
  { profile: '[User]\nshowuninstallreason=1\n', steps: [
    ['check', 'consent', 'Accept'], ['press', 'Accept'],
    ['check', 'interstitial', 'Continue'], ['press', 'Continue'],
    ['check', 'main', 'Scale type'], ['press', 'Help'],
    ['check', 'system dialog', /demonstration videos/], ['press', 'OK'],
    ['check', 'help', 'Weight Converter'], ['press', 'Weight Converter'],
    ['check', 'converter', 'Convert'], ['back', 'Scale type'], ['press', 'Back'],
    ['check', 'rate dialog', 'Rate this app'], ['press', 'Close'],
    ['check', 'survey', 'No'], ['press', 'Reason'],
    ['check', 'survey\'s list', 'Scales did not work'], ['press', 'Scales did not work'], ['press', 'Yes'],
    ['check', 'exit pop-up', 'Having trouble?']
  ] },
  ...[['Digital', 'android'], ['Visual', 'android'], ['Fake', 'android'], ['Fake', 'windows']].map(([scale, os]) => ({
    profile: READY + `scaletype=${scale}\nallowfake=1\n`, query: `?os=${os}`, steps: [
      ['press', 'Settings'], ['check', `${scale} settings (${os})`, 'Back'], ['press', 'Back'],
      ['press', 'Start'], ['check', `${scale} scale (${os})`, /^(Weight|Status)$/]
    ]
  }))
];

// Under the browser's zoom the view keeps the screen's pixels (it fills the window at any zoom),
// so its controls measure half as many CSS pixels at 200 % as at 100 %, whose run checks their
// size on the screen.
const AT_200 = { rules: { 'target-size': { enabled: false } } };

// Every walk at one zoom, each screen checked in a test of its own.
async function walkAt(t, zoom) {
  for (const walk of WALKS) {
    const page = await phone(env, { profile: walk.profile, query: walk.query || '', zoom, clock: true });
    for (const [kind, what, name] of walk.steps) {
      if (kind === 'press') {
        await pressNamed(page, what);
        await settle(page);
        continue;
      }
      if (kind === 'back') {
        for (let i = 0; i < 4 && !(await page.evaluate((w) => Module.QW.a11y.nodes.some((n) => n.name === w), what)); ++i) {
          await pressNamed(page, 'Back');
          await settle(page);
        }
        continue;
      }
      await waitNamed(page, name);
      await settle(page);
      const violations = await axeViolations(page, { tags: AXE_TAGS, ...(zoom === 2 ? AT_200 : {}) });
      await t.test(`${what}`, () => assert.deepStrictEqual(violations, []));
    }
    assert.deepStrictEqual(page.errors, []);
    await page.context().close();
  }
}

test('axe-core finds nothing on any screen', { timeout: 300000, concurrency: true }, async (t) => {
  await Promise.all([t.test('at 100 %', (t) => walkAt(t, 1)), t.test('at 200 %', (t) => walkAt(t, 2))]);
});
