// The walk every engine takes (tests/web/walk-*.test.js), in a window smaller than its screen
// (800 x 600 on 1920 x 1080) and in one larger (1920 x 1080 on 800 x 600): the consent page, the
// interstitial with its ad frame inside the app's area and Continue reachable beside it, through
// a turn of the window, then left; in the small window also the digital scale read with the
// arrow keys, and the converter.
// The page is the site's own, served as it is (tests/web/serve.js), with two scripts added for
// the walk: one that starts the visit with a settings file of the walk's, and the maker's
// stand-in, which answers what the app asks of the maker's servers from the same server.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { serve } = require('./serve.js');
const { openWindow } = require('./engines.js');
const { WEB_DIR, PROFILE_KEY } = require('./browser.js');

const SMALL = { screen: { width: 1920, height: 1080 }, window: { width: 800, height: 600 } };
const LARGE = { screen: { width: 800, height: 600 }, window: { width: 1920, height: 1080 } };
const ACCEPT = [470, 830], CONTINUE = [320, 850], START = [180, 835], HELP = [240, 1070], HELP_OK = [320, 625],
  CONVERTER = [320, 860];
const NOTE = 'This browser gives the app no motion sensor';
const AD_PAGE = '<!doctype html><title>[VMN132] Our apps</title><body style="background:#fff">An ad</body>';

// The walk's page: the site's index.html with the settings file seeded before the app's script
// (once a tab: a reload keeps what the app stored) and the maker's addresses sent to /maker/.
function walkPage(profile) {
  const page = fs.readFileSync(path.join(WEB_DIR, 'index.html'), 'utf8');
  const seed = `<script>
    if (!sessionStorage.getItem('walk-seeded')) {
      localStorage.clear();
      localStorage.setItem(${JSON.stringify(PROFILE_KEY)}, ${JSON.stringify(profile)});
      sessionStorage.setItem('walk-seeded', '1');
    }
    window.walkLocal = function (url) {
      return String(url).replace(/^https:\\/\\/(api|www)\\.quillo-scales\\.example\\//, location.origin + '/maker/');
    };
    var walkFetch = window.fetch;
    window.fetch = function (url, options) { return walkFetch.call(window, typeof url === 'string' ? walkLocal(url) : url, options); };
  </script>`;
  // The ad frame's address too, once the runtime is there (before it boots the app).
  const standIn = `<script>
    var Module = { preRun: [function () {
      var walkFrame = Module.QW.webviewFrame;
      Module.QW.webviewFrame = function (url, was) { return walkFrame(walkLocal(url), was); };
    }] };
  </script>`;
  const at = page.indexOf('</head>');
  assert.ok(at > 0, 'the site\'s page has a head');
  return page.slice(0, at) + seed + standIn + page.slice(at);
}

// The site, and the maker's stand-in: its ad page carries the marker, its other answers are empty.
async function serveWalk() {
  const server = await serve(WEB_DIR, 0);
  server.pages.set('/walk.html', { type: 'text/html', body: walkPage('[User]\ncalfactor=500\n') });
  server.pages.set('/maker/php/getlink.php', { type: 'text/html', body: AD_PAGE });
  server.pages.set('/maker/quillo/quillo.php', { type: 'text/plain', body: '' });
  server.url = `http://localhost:${server.address().port}/walk.html`;
  return server;
}

// In the page: the words drawn in the last frame, as one text.
const drawn = () => Module.QW.drawnTexts.join(' | ');

// A point of the view (640 wide) as a point of the page (CSS pixels).
function pagePoint(w, [vx, vy]) {
  return w.eval(([vx, vy]) => {
    const qw = Module.QW, k = 1 / qw.dpr;
    return [(qw.box.x + vx * qw.box.scale) * k, (qw.box.y + vy * qw.box.scale) * k];
  }, [vx, vy]);
}

async function tap(w, at) {
  const [x, y] = await pagePoint(w, at);
  await w.click(x, y);
}

function waitForWords(w, re, timeout = 20000) {
  // The app's script runs once its download is in, which may be after the page has loaded.
  return w.waitFor(`the words ${re}`, (src) => !!(window.Module && Module.QW) &&
                   new RegExp(src).test(Module.QW.drawnTexts.join(' | ')), re.source, timeout);
}

// The ad frame shown, inside the app's area (the view's box on the page), and Continue's place
// left to the app: the page's element there is the screen's, not the frame.
async function checkAdFrame(w, label) {
  const at = await w.waitFor('the ad frame shown', () => {
    const f = document.querySelector('iframe.webview');
    return f && !f.hidden && f.getBoundingClientRect().width > 0;
  });
  assert.ok(at);
  // The frame is placed at the next frame after a resize: wait until it stands in the box.
  const where = await w.waitFor('the ad frame inside the app\'s area', ([cx, cy]) => {
    const qw = Module.QW, k = 1 / qw.dpr, f = document.querySelector('iframe.webview').getBoundingClientRect();
    const box = { l: qw.box.x * k, t: qw.box.y * k, r: (qw.box.x + qw.box.w) * k, b: (qw.box.y + qw.box.h) * k };
    const page = { w: innerWidth, h: innerHeight };
    const inside = f.left >= box.l - 0.5 && f.right <= box.r + 0.5 && f.top >= box.t - 0.5 && f.bottom <= box.b + 0.5 &&
      Math.abs(box.r - box.l - Math.min(page.w, page.h * 640 / 1137)) < 2;
    const x = (qw.box.x + cx * qw.box.scale) * k, y = (qw.box.y + cy * qw.box.scale) * k;
    const there = document.elementFromPoint(x, y);
    const continueFree = !!there && document.getElementById('screen').contains(there);
    return inside && continueFree && f.width > 50 && f.height > 50 ? { frame: [f.left, f.top, f.right, f.bottom], box, page } : null;
  }, CONTINUE).catch(async (e) => {
    const seen = await w.eval(() => ({ frame: document.querySelector('iframe.webview').getBoundingClientRect().toJSON(),
                                       box: Module.QW.box, dpr: Module.QW.dpr, page: [innerWidth, innerHeight] }));
    throw new Error(`${label}: ${e.message}: ${JSON.stringify(seen)}`);
  });
  return where;
}

// Waits for Continue (the countdown over), taps it with the pointer and sees the interstitial go.
async function leaveInterstitial(w, label, next) {
  await w.waitFor('Continue ready', () => {
    const l = Module.QW.drawnTexts;
    return l.includes('Quillo Digital Scales') && !l.some((t) => t.startsWith('Please Wait'));
  }, undefined, 30000);
  await tap(w, CONTINUE);
  await waitForWords(w, next, 20000).catch(async (e) => { throw new Error(`${label}: the interstitial was not left: ${e.message}: ${await w.eval(drawn)}`); });
  await w.waitFor('the ad frame hidden', () => { const f = document.querySelector('iframe.webview'); return !f || f.hidden; });
}

// The whole walk in one window.
async function walk(engine, server, { screen, window }, { short = false } = {}) {
  const label = `${engine}, ${window.width}x${window.height} on ${screen.width}x${screen.height}`;
  const w = await openWindow(engine, { screen, window });
  try {
    await w.goto(server.url);
    // The sensor note, should it ever be drawn, is seen by the page itself.
    await w.eval((note) => {
      window.walkNoteSeen = false;
      setInterval(() => { if (window.Module && Module.QW && Module.QW.drawnTexts.some((t) => t.includes(note))) window.walkNoteSeen = true; }, 20);
    }, NOTE);
    await waitForWords(w, /Ad Consent & Disclosure/, 30000);
    assert.deepStrictEqual(await w.eval(() => [innerWidth, innerHeight]), [window.width, window.height], label);
    await tap(w, ACCEPT);

    // The interstitial, through a turn of the window and back.
    await checkAdFrame(w, label);
    await w.resize({ width: window.height, height: window.width });
    await checkAdFrame(w, `${label}, turned`);
    await w.resize(window);
    await checkAdFrame(w, `${label}, turned back`);
    await leaveInterstitial(w, label, /v16\. Calibrated!/);
    if (short) return;

    // The digital scale, after the next interstitial, read with the arrow keys.
    await tap(w, START);
    await checkAdFrame(w, `${label}, before the scale`);
    await leaveInterstitial(w, label, /Units: Grams - Sensitivity: 1200 \(MG shift\)/);
    await waitForWords(w, /(^| )0\.00( |$)/);
    await w.key('ArrowUp', true);
    await waitForWords(w, /(^| )5\.00( |$)/, 10000);
    for (let i = 0; i < 3; ++i) await w.key('ArrowUp');
    await waitForWords(w, /(^| )6\.50( |$)/, 10000);
    // Where the page knows of a keyboard (a fine pointer that hovers) the note never came; where it
    // does not, the first key took it away.
    const keyboard = await w.eval(() => matchMedia('(hover: hover) and (pointer: fine)').matches);
    if (keyboard || engine === 'webkit') assert.strictEqual(await w.eval(() => window.walkNoteSeen), false, `${label}: the sensor note was shown`);
    assert.doesNotMatch(await w.eval(drawn), new RegExp(NOTE), label);

    // The converter, from the help page.
    await w.eval(() => history.back());
    await waitForWords(w, /v16\. Calibrated!/);
    await tap(w, HELP);
    await w.waitFor('the help page\'s note', () => Module.QW.a11y.nodes.some((n) => n.role === 'dialog'));
    await tap(w, HELP_OK);
    await w.waitFor('the help page', () => !Module.QW.a11y.nodes.some((n) => n.role === 'dialog') &&
                    Module.QW.a11y.nodes.some((n) => n.name === 'Weight Converter'));
    await tap(w, CONVERTER);
    const convert = await w.waitFor('the converter', () => {
      const n = Module.QW.a11y.nodes.find((m) => m.name === 'Convert');
      return n && Module.QW.view.x >= 1280 ? [(n.box[0] + n.box[2]) / 2, (n.box[1] + n.box[3]) / 2] : null;
    });
    await tap(w, convert);
    await waitForWords(w, /(^| )0\.001( |$)/);
  } finally {
    await w.close();
  }
}

// The walk's tests in one engine: both windows at once, on one served site (most of a walk is the
// page's own waiting, the interstitial's countdown above all).
function walkTests(engine) {
  let server;
  test.before(async () => { server = await serveWalk(); });
  test.after(() => { server.closeAllConnections(); server.close(); });
  test(`${engine}: the walk, in a window smaller and in one larger than its screen`, { timeout: 180000, concurrency: true }, async (t) => {
    await Promise.all([
      t.test('800 x 600 on 1920 x 1080: consent, interstitial, a reading by the arrow keys, the converter', () => walk(engine, server, SMALL)),
      t.test('1920 x 1080 on 800 x 600: consent, interstitial', () => walk(engine, server, LARGE, { short: true }))
    ]);
  });
}

module.exports = { walkTests };
