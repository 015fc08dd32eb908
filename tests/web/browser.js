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

// The server (of the web build in `dir`) and the browser for one test file; close() stops both.
async function open(dir = WEB_DIR) {
  if (!fs.existsSync(path.join(dir, 'quillo.wasm'))) throw new Error(`no web build in ${dir}`);
  const server = await serve(dir, 0);
  const url = `http://localhost:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--no-first-run']
  });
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

// A phone-sized page of the app. `profile` (INI text) is the settings file before the first
// load; `init` runs in the page before its own scripts. The maker's server answers the boot request with an empty body, as a reachable server
// with nothing to say does.
// `query` is added to the page's address (`?os=ios`). With `clock` the page runs on a clock the
// test moves (`runFor`): its frames come as fast as they are drawn, not in real time.
async function phone(env, { profile = null, offline = false, init = null, viewport = { width: 390, height: 844 }, scale = 3, query = '', clock = false } = {}) {
  const context = await env.browser.newContext({ viewport, deviceScaleFactor: scale, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  if (!offline) {
    await page.route('https://api.quillo-scales.example/**', (r) =>
      r.fulfill({ status: 200, body: '', headers: { 'Access-Control-Allow-Origin': '*' } }));
  }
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
  if (clock) {
    await page.clock.install();
    page.clocked = true;
  }
  await page.goto(env.url + query);
  return page;
}

// The words drawn in the last frame, line by line.
function texts(page) { return page.evaluate(() => Module.QW.drawnTexts.slice()); }

// Waits until some line drawn is `text` (a string: exactly; a RegExp: matching).
async function waitForText(page, text, timeout = 15000) {
  await page.waitForFunction((t) => {
    const lines = (window.Module && Module.QW && Module.QW.drawnTexts) || [];
    return lines.some((l) => (t.re ? new RegExp(t.re).test(l) : l === t.s));
  }, text instanceof RegExp ? { re: text.source } : { s: text }, { timeout, polling: 50 });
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

// `ms` of the page's time: moved by the test on a page with its own clock, else waited for.
function pause(page, ms) { return page.clocked ? page.clock.runFor(Math.round(ms)) : page.waitForTimeout(ms); }

// On a page with its own clock: `ms` of the page's time, frames and timers included.
function runFor(page, ms) { return page.clock.runFor(Math.round(ms)); }

// On a page with its own clock: moves it 100 ms at a time until `fn` (run in the page with `arg`)
// is true, for at most `limitMs` of real time.
async function runUntil(page, fn, limitMs = 20000, arg = undefined) {
  const end = Date.now() + limitMs;
  while (!(await page.evaluate(fn, arg))) {
    if (Date.now() > end) throw new Error(`not true within ${limitMs} ms: ${arg === undefined ? fn : JSON.stringify(arg)}`);
    await page.clock.runFor(100);
  }
}

// On a page with its own clock: moves it until some line drawn is `text` (as waitForText).
function runUntilText(page, text, limitMs = 20000) {
  const t = text instanceof RegExp ? { re: text.source } : { s: text };
  return runUntil(page, (t) => {
    const lines = (window.Module && Module.QW && Module.QW.drawnTexts) || [];
    return lines.some((l) => (t.re ? new RegExp(t.re).test(l) : l === t.s));
  }, limitMs, t);
}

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

module.exports = { png, open, phone, texts, waitForText, tapView, pause, runFor, runUntil, runUntilText, motion, profile, iniValue, shotPath, WEB_DIR, PROFILE_KEY };
