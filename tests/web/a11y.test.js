// The app to a screen reader: on every screen the accessibility tree names every control the app
// describes, and axe-core finds nothing serious.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, until, waitFor } = require('./browser.js');
const { axTree, waitForNode, missingFromTree, seriousViolations, described, settle, READY, press } = require('./accessibility.js');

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
