// The house ads that change by themselves (the top banner and the promotion strip) stand still
// when the user asks: the main page's "Pause ads" button, reached and pressed by keyboard, stops
// them and "Play ads" starts them again; for a user who asked the system for less motion they
// never change, and there is no button to press.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, pause } = require('./browser.js');
const { axTree, waitForNode, tabTo } = require('./accessibility.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

const ADS = '[User]\nfirstrunhelp=shown\n';

// The strip's names: each picture's own words.
const STRIP = /^(Quillo Digital Scales\. |Rate us$|Follow us on Facebook$|Watch the videos$)/;

// The pictures of the banner and the strip as the screen shows them now.
async function adPictures(page) {
  const boxes = await page.evaluate((strip) => [(n) => n.name === 'Advertisement', (n) => new RegExp(strip).test(n.name)].map((is) => {
    const r = Module.QW.a11y.elements[Module.QW.a11y.nodes.findIndex(is)].getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  }), STRIP.source);
  return Promise.all(boxes.map((clip) => page.screenshot({ clip })));
}
const same = (a, b) => a.every((shot, i) => shot.equals(b[i]));

// Past the interstitial to the main screen, with its banner slid in.
async function mainScreen(options) {
  const page = await phone(env, { profile: ADS, clock: true, ...options });
  await waitForNode(page, 'button', 'Continue', { enabled: true });
  await tabTo(page, 'Continue');
  await page.keyboard.press('Enter');
  await waitForNode(page, 'button', 'Advertisement');
  await pause(page, 1000);
  return page;
}

test('the house ads pause and play again by keyboard', { timeout: 90000 }, async () => {
  const page = await mainScreen();
  await tabTo(page, 'Pause ads');
  await page.keyboard.press('Enter');
  await waitForNode(page, 'button', 'Play ads');
  const paused = await adPictures(page);
  await pause(page, 12000);  // more than two of the banner's turns and two of the strip's
  assert.ok(same(await adPictures(page), paused), 'the paused ads changed');
  await tabTo(page, 'Play ads');
  await page.keyboard.press('Enter');
  await waitForNode(page, 'button', 'Pause ads');
  await pause(page, 6000);
  assert.ok(!same(await adPictures(page), paused), 'the ads played again stood still');
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test('for a user who asked for less motion the house ads stand still, with nothing to pause', { timeout: 90000 }, async () => {
  const page = await mainScreen({ reducedMotion: 'reduce' });
  assert.ok(!(await axTree(page)).some((n) => /ads$/.test(n.name)), 'a pause button under less motion');
  const first = await adPictures(page);
  await pause(page, 12000);
  assert.ok(same(await adPictures(page), first), 'the ads changed');
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
