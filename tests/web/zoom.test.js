// The app under the browser's zoom: at 200 % (the same screen's pixels under a page half as wide
// in CSS pixels) the letterboxed view, every control's element, the ad frame and a system dialog
// stand on the very screen pixels they take at 100 %, and Continue beside the ad frame takes a
// finger; a pinch zoom leaves the page's layout as it was, and a touch the browser takes for its
// zoom taps nothing.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, until, waitFor } = require('./browser.js');
const { waitForNode, press, settle } = require('./accessibility.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

const LINK_SERVICE = 'https://api.quillo-scales.example/php/getlink.php**';
const AD_PAGE = (r) => r.fulfill({
  status: 200, contentType: 'text/html', headers: { 'Access-Control-Allow-Origin': '*' },
  body: '<!doctype html><title>[VMN132] Our apps</title><body style="background:#fff">An ad</body>'
});
// The pages a visit opens, kept by the page instead of opened.
const KEEP_OPENED = () => { window.opened = []; window.open = (url) => { window.opened.push(String(url)); return null; }; };

function waitForContinue(page) {
  return waitFor(page, () => {
    const lines = Module.QW.drawnTexts;
    return lines.includes('Quillo Digital Scales') && !lines.some((l) => l.startsWith('Please Wait'));
  }, undefined, 'the interstitial ready to continue');
}

// In the page: where the view, the ad frame and each control's element stand, in screen pixels.
function whereInScreenPixels() {
  const dpr = window.devicePixelRatio, qw = Module.QW;
  const px = (r) => [r.left, r.top, r.right, r.bottom].map((v) => v * dpr);
  const frame = document.querySelector('iframe.webview');
  return {
    view: [qw.box.x, qw.box.y, qw.box.x + qw.box.w, qw.box.y + qw.box.h],
    frame: frame && !frame.hidden ? px(frame.getBoundingClientRect()) : null,
    controls: qw.a11y.elements.map((el, i) => [qw.a11y.nodes[i].name, px(el.getBoundingClientRect())])
  };
}

// A control's element's centre on the page (CSS pixels), and whether a finger there reaches
// the screen (not the ad frame or anything else laid over it).
function fingerAt(page, name) {
  return page.evaluate((name) => {
    const i = Module.QW.a11y.nodes.findIndex((n) => n.name === name);
    const r = Module.QW.a11y.elements[i].getBoundingClientRect();
    const x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    return { x, y, free: document.getElementById('screen').contains(document.elementFromPoint(x, y)) };
  }, name);
}

// Sits within a screen pixel and a half of the same thing at 100 %.
function assertSamePlace(zoomed, plain, what) {
  const flat = (w) => JSON.stringify(w, (k, v) => (typeof v === 'number' ? Math.round(v / 3) : v));
  const near = (a, b) => a.length === b.length && a.every((v, i) => Math.abs(v - b[i]) <= 1.5);
  assert.ok(near(zoomed.view, plain.view), `${what}: the view ${flat(zoomed.view)} at 200 %, ${flat(plain.view)} at 100 %`);
  assert.ok((zoomed.frame === null) === (plain.frame === null) && (!plain.frame || near(zoomed.frame, plain.frame)),
            `${what}: the ad frame ${JSON.stringify(zoomed.frame)} at 200 %, ${JSON.stringify(plain.frame)} at 100 %`);
  // What both show (the interstitial's own banner comes and goes by itself).
  const both = zoomed.controls.filter(([name]) => plain.controls.some((c) => c[0] === name));
  assert.ok(both.length >= Math.max(1, plain.controls.length - 1), `${what}: the controls ${JSON.stringify(zoomed.controls.map((c) => c[0]))} at 200 %, ${JSON.stringify(plain.controls.map((c) => c[0]))} at 100 %`);
  for (const [name, box] of both) {
    const was = plain.controls.find((c) => c[0] === name)[1];
    assert.ok(near(box, was), `${what}: "${name}" at ${box} at 200 %, at ${was} at 100 %`);
  }
}

// The interstitial, the main screen and the help screen's note, at a zoom; what stood where.
async function visit(zoom) {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ncalfactor=500\n', zoom, clock: true,
                                  routes: [[LINK_SERVICE, AD_PAGE]] });
  const seen = {};
  await until(page, () => page.evaluate(() => { const f = document.querySelector('iframe.webview'); return f && !f.hidden; }),
              'the ad frame shown');
  await waitForContinue(page);
  await waitForNode(page, 'button', 'Continue', { enabled: true });
  await settle(page);
  seen.interstitial = await page.evaluate(whereInScreenPixels);
  const at = await fingerAt(page, 'Continue');
  assert.ok(at.free, `${zoom * 100} %: Continue is covered at ${at.x}, ${at.y}`);
  await page.touchscreen.tap(at.x, at.y);
  await waitForNode(page, 'slider', 'Scale type');
  await until(page, () => page.evaluate(() => { const f = document.querySelector('iframe.webview'); return !f || f.hidden; }),
              'the ad frame hidden');
  await settle(page);  // the title has grown
  seen.main = await page.evaluate(whereInScreenPixels);
  await press(page, 'button', 'Help');
  await waitForNode(page, 'dialog', /demonstration videos/);
  await settle(page);
  seen.dialog = await page.evaluate(whereInScreenPixels);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
  return seen;
}

test('at 200 % the view, the controls, the ad frame and a dialog stand where they stand at 100 %', { timeout: 120000 }, async () => {
  const [plain, zoomed] = await Promise.all([visit(1), visit(2)]);
  for (const screen of Object.keys(plain)) assertSamePlace(zoomed[screen], plain[screen], screen);
});

test('a pinch zoom keeps the layout, and a touch the browser takes for it taps nothing', { timeout: 90000 }, async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=0\n', init: KEEP_OPENED, clock: true,
                                  routes: [[LINK_SERVICE, AD_PAGE]] });
  await waitForContinue(page);
  await press(page, 'button', 'Continue');
  // Paused, so the banner stays in place and takes presses however long the steps take.
  await press(page, 'button', 'Pause ads');
  await waitForNode(page, 'button', 'Play ads');
  await settle(page);
  const before = await page.evaluate(whereInScreenPixels);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 2 });
  await until(page, () => page.evaluate(() => window.visualViewport.scale === 2), 'the page pinched to 200 %');
  // The layout viewport stays: the screen and its controls keep their places on it.
  assertSamePlace(await page.evaluate(whereInScreenPixels), before, 'pinched');
  // A finger on the banner (which acts on its release; its left quarter, within the zoomed
  // part of the page) whose touch the browser then takes. DevTools places touches on the page's
  // layout, as its events' clientX and clientY tell them.
  const onScreen = await page.evaluate(() => {
    const i = Module.QW.a11y.nodes.findIndex((n) => n.name === 'Advertisement');
    const r = Module.QW.a11y.elements[i].getBoundingClientRect();
    return [r.left + r.width / 4, (r.top + r.bottom) / 2];
  });
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  await touch('touchStart', [{ x: onScreen[0], y: onScreen[1], id: 1 }]);
  await until(page, () => page.evaluate(() => Module.QW.pointer !== null), 'the finger down');
  await touch('touchCancel', []);
  await until(page, () => page.evaluate(() => Module.QW.pointer === null), 'the finger taken');
  // Time for a tap to have opened its page; then a plain tap there opens it.
  await page.clock.runFor(500);
  assert.deepStrictEqual(await page.evaluate(() => window.opened), []);
  await touch('touchStart', [{ x: onScreen[0], y: onScreen[1], id: 2 }]);
  await page.clock.runFor(100);
  await touch('touchEnd', []);
  await waitFor(page, () => window.opened.length === 1, undefined, 'the banner\'s page opened by a tap');
  await cdp.detach();
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
