// What every browser test shares: the web build served on localhost, Debian's Chromium through
// playwright-core (no browser of its own), a phone-sized page, and ways to act on the canvas in
// the app's own view coordinates (640 wide) and to read the words of the last frame drawn.
'use strict';
const path = require('path');
const fs = require('fs');
const { execFileSync } = require('child_process');
const zlib = require('zlib');
const { chromium } = require('playwright-core');
const { serve } = require('./serve.js');

const WEB_DIR = process.env.QUILLO_WEB_DIR || path.join(__dirname, '..', '..', 'build-web', 'web');
const PROFILE_KEY = 'quillo:/quillo/Profile.ini';
const G = 9.80665;

function chromiumPath() {
  if (process.env.QUILLO_CHROMIUM) return process.env.QUILLO_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* try the next name */ }
  }
  throw new Error('no chromium on PATH');
}

// Debian's Chromium, headless, kept off the network but for the pages it is sent to.
function launchChromium() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--no-first-run',
           // The maker's servers are unreachable at once where a test does not answer for them:
           // looking their names up would wait on the machine's resolver, seconds at times.
           '--host-resolver-rules=MAP *.quillo-scales.example ~NOTFOUND']
  });
}

// The server (of the web build in `dir`) and the browser for one test file; close() stops both.
async function open(dir = WEB_DIR) {
  if (!fs.existsSync(path.join(dir, 'index.html'))) throw new Error(`no web build in ${dir}`);
  const server = await serve(dir, 0);
  const url = `http://localhost:${server.address().port}/`;
  const browser = await launchChromium();
  return {
    url,
    browser,
    server,
    async close() {
      await browser.close();
      server.closeAllConnections();  // held ones too
      await new Promise((resolve) => server.close(resolve));
    }
  };
}

// The outer limit of every wait, in real time: a hang guard, never what a check rests on.
const HANG_MS = 30000;

// `promise`, or past HANG_MS an error naming `what`: a call into the page that never returns (its
// main thread stuck) fails as itself, not as the whole test's time running out.
function within(promise, what) {
  let timer;
  const guard = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`not within ${HANG_MS / 1000} s: ${what}`)), HANG_MS);
  });
  return Promise.race([promise, guard]).finally(() => clearTimeout(timer));
}

// From now on the page runs on a clock the test moves (runFor): its frames and timers come as
// fast as they are run, not in real time. Before the page loads.
async function ownClock(page) {
  const now = Date.now();
  await page.clock.install({ time: now });
  // Stopped, so no real time slips in between the test's moves (an installed clock runs on by
  // itself); stopped a minute on, which the real time spent installing it never passes.
  await page.clock.pauseAt(now + 60000);
  page.clocked = true;
}

// A phone-sized page of the app. `profile` (INI text) is the settings file before the first
// load; `init` runs in the page before its own scripts. The maker's server answers the boot request with an empty body, as a reachable server
// with nothing to say does; `routes` ([address pattern, handler] pairs) answer before it, set
// before the page loads so that no request of the app's comes ahead of them.
// `query` is added to the page's address (`?os=ios`). With `clock` the page runs on its own clock.
// With `mobile: false` the page is a computer's: a mouse, no touch screen. `zoom` is the browser's
// zoom: the same screen's pixels as a page `zoom` times smaller in CSS pixels (2: 200 %).
// `reducedMotion` ('reduce' or 'no-preference') is the system's wish for less motion.
async function phone(env, { profile = null, offline = false, init = null, viewport = { width: 390, height: 844 }, scale = 3, zoom = 1, query = '', clock = false, routes = [], mobile = true, reducedMotion = 'no-preference' } = {}) {
  const context = await env.browser.newContext({
    viewport: { width: Math.round(viewport.width / zoom), height: Math.round(viewport.height / zoom) },
    deviceScaleFactor: scale * zoom, hasTouch: mobile, isMobile: mobile, reducedMotion
  });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  if (!offline) {
    await page.route('https://api.quillo-scales.example/**', (r) =>
      r.fulfill({ status: 200, body: '', headers: { 'Access-Control-Allow-Origin': '*' } }));
  }
  for (const [pattern, handler] of routes) await page.route(pattern, handler);
  if (profile !== null) {
    await page.addInitScript(([key, text]) => {
      if (window !== window.top) return;  // an ad's frame
      if (!sessionStorage.getItem('quillo-test-seeded')) {
        localStorage.setItem(key, text);
        sessionStorage.setItem('quillo-test-seeded', '1');
      }
    }, [PROFILE_KEY, profile]);
  }
  if (init) await page.addInitScript(init);
  if (clock) await ownClock(page);
  await page.goto(env.url + query);
  // The app's script runs once the page's request for it is answered, which may come after the
  // page's load event.
  await until(page, () => page.evaluate(() => !!(window.Module && Module.QW)), 'the app\'s script to run', { step: 0 });
  return page;
}

// Waits until `check` (run here, perhaps async) gives something true, and returns it. Between
// tries a page on its own clock moves that clock `step` ms, so its frames and timers run (with
// step 0 it is left where it is); any other page runs by itself and is asked again 50 ms later.
// Past HANG_MS of real time it throws with `what` (a text, or a function that gives one), and a
// try or a move of the clock that never returns throws too. A try that meets the page between
// two documents (a reload under way) is tried again.
async function until(page, check, what, { step = 100 } = {}) {
  const end = Date.now() + HANG_MS;
  const named = typeof what === 'string' ? what : 'what the wait is for';
  for (;;) {
    const got = await within(Promise.resolve().then(check), `an answer while waiting for ${named}`).catch((e) => {
      if (/Execution context was destroyed|Cannot find context/.test(e.message)) return false;
      throw e;
    });
    if (got) return got;
    if (Date.now() > end) {
      let said = what;
      if (typeof what === 'function') said = await Promise.resolve().then(what).catch((e) => `(${e.message})`);
      throw new Error(`not within ${HANG_MS / 1000} s: ${said}`);
    }
    if (page.clocked && step > 0) await within(page.clock.runFor(step), `the page's clock to run ${step} ms`);
    else await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Waits until `fn`, run in the page with `arg`, gives something true (a promise it gives is
// waited for), and returns it.
function waitFor(page, fn, arg = undefined, what = undefined) {
  return until(page, () => page.evaluate(fn, arg), what || (arg === undefined ? String(fn) : `${fn} with ${JSON.stringify(arg)}`));
}

// The words drawn in the last frame, line by line.
function texts(page) { return page.evaluate(() => Module.QW.drawnTexts.slice()); }

// Waits until some line drawn is `text` (a string: exactly; a RegExp: matching).
function waitForText(page, text) {
  const t = text instanceof RegExp ? { re: text.source } : { s: text };
  return waitFor(page, (t) => {
    const lines = (window.Module && Module.QW && Module.QW.drawnTexts) || [];
    return lines.some((l) => (t.re ? new RegExp(t.re).test(l) : l === t.s));
  }, t, async () => `no line drawn is ${text}; drawn: ${(await texts(page)).join(' | ')}`);
}

// In the page: whether every picture of the art asked for is decoded and no face is loading;
// with `painted`, also whether a frame has been painted whole with them since; with `stop`, the
// frame loop stops there and then, so the screen stays as it is while the test reads it.
async function screenLoaded({ painted = false, stop = false } = {}) {
  await document.fonts.ready;  // past the event that has the page measure and paint its words again
  const qw = window.Module && Module.QW;
  if (!qw || !qw.firstFrameMs) return false;
  const loaded = document.fonts.status === 'loaded' && qw.sprites.every((s) => !s || !s.pending);
  const done = loaded && (!painted || !qw.repaint);
  if (done && stop) qw.loopRunning = false;
  return done;
}

// Waits until the screen shows all the page has: the art's pictures and the faces painted. With
// `stop` the page then draws no more frames.
function waitForPainted(page, { stop = false } = {}) {
  return waitFor(page, screenLoaded, { painted: true, stop }, 'the screen painted with its pictures and faces');
}

// Waits, leaving a page's own clock where it is, until the art's pictures asked for are decoded
// and the faces are in: the next frame paints them.
function waitForLoaded(page) {
  return until(page, () => page.evaluate(screenLoaded), 'the pictures and faces loaded', { step: 0 });
}

// A tap at a point of the view (room pixels, 640 wide), through the page's pointer events.
async function tapView(page, vx, vy) {
  const [x, y] = await page.evaluate(([vx, vy]) => {
    const qw = Module.QW, dpr = window.devicePixelRatio || 1;
    const rect = qw.screen.getBoundingClientRect();
    return [rect.left + (qw.box.x + vx * qw.box.scale) / dpr, rect.top + (qw.box.y + vy * qw.box.scale) / dpr];
  }, [vx, vy]);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await pause(page, 50);
  await page.mouse.up();
}

// `ms` of the app's time: on a page with its own clock, that clock moves; on another, the app
// runs as many of its frames (60 a second), however long a busy machine takes over them.
async function pause(page, ms) {
  if (page.clocked) return page.clock.runFor(Math.round(ms));
  const frames = Math.ceil(ms * 60 / 1000);
  const from = await page.evaluate(() => Module._quillo_web_frames_run());
  return waitFor(page, (n) => Module._quillo_web_frames_run() >= n, from + frames, `${frames} of the app's frames`);
}

// On a page with its own clock: `ms` of the page's time, frames and timers included.
function runFor(page, ms) { return page.clock.runFor(Math.round(ms)); }

// The device's motion sensor reports a tilt of `y` (in g) along its y axis.
function motion(page, y) {
  return page.evaluate(([y, g]) => {
    window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
      accelerationIncludingGravity: { x: 0, y: y * g, z: 9.0 }, interval: 16
    }));
  }, [y, G]);
}

// Where a test's screenshot goes: QUILLO_SHOTS, else a folder beside the web build (the build
// tree is the tests' own; nothing is written anywhere else).
function shotPath(name) {
  const dir = process.env.QUILLO_SHOTS || path.join(WEB_DIR, '..', 'shots');
  fs.mkdirSync(dir, { recursive: true });
  return path.join(dir, name);
}

function profile(page) { return page.evaluate((k) => localStorage.getItem(k), PROFILE_KEY); }

// One value of the settings file's [User] section, or null.
function iniValue(ini, key) {
  const m = new RegExp(`^${key}=(.*)$`, 'm').exec(ini || '');
  return m ? m[1].trim() : null;
}

// A PNG of w x h grey pixels, `depth` bits each (1: a few bytes on the wire whatever its size,
// w * h * 4 bytes once decoded).
function png(w, h, depth = 8) {
  const chunk = (type, data) => {
    const len = Buffer.alloc(4); len.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4); crc.writeUInt32BE(zlib.crc32(Buffer.concat([Buffer.from(type), data])));
    return Buffer.concat([len, Buffer.from(type), data, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0); ihdr.writeUInt32BE(h, 4); ihdr[8] = depth; ihdr[9] = 0;
  const stride = 1 + Math.ceil(w * depth / 8);
  const rows = Buffer.alloc(stride * h, depth === 8 ? 128 : 0);
  for (let y = 0; y < h; y++) rows[y * stride] = 0;  // no filter
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

module.exports = { png, open, launchChromium, phone, ownClock, until, waitFor, texts, waitForText, waitForPainted, waitForLoaded, tapView,
                   pause, runFor, motion, profile, iniValue, shotPath, within, HANG_MS, WEB_DIR, PROFILE_KEY };
