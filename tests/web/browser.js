// What every browser test shares: the web build served on localhost, Debian's Chromium through
// playwright-core (no browser of its own), a phone-sized page, and ways to act on the canvas in
// the app's own view coordinates (640 wide) and to read the words of the last frame drawn.
'use strict';
const path = require('path');
const fs = require('fs');
const { execFileSync } = require('child_process');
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

// The server and the browser for one test file; close() stops both.
async function open() {
  if (!fs.existsSync(path.join(WEB_DIR, 'quillo.wasm'))) throw new Error(`no web build in ${WEB_DIR}`);
  const server = await serve(WEB_DIR, 0);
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
async function phone(env, { profile = null, offline = false, init = null, viewport = { width: 390, height: 844 }, scale = 3 } = {}) {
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
  await page.goto(env.url);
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
    const rect = qw.canvas.getBoundingClientRect();
    return [rect.left + (qw.box.x + vx * qw.box.scale) / dpr, rect.top + (qw.box.y + vy * qw.box.scale) / dpr];
  }, [vx, vy]);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.waitForTimeout(50);
  await page.mouse.up();
}

// The device's motion sensor reports a tilt of `y` (in g) along its y axis.
function motion(page, y) {
  return page.evaluate(([y, g]) => {
    window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
      accelerationIncludingGravity: { x: 0, y: y * g, z: 9.0 }, interval: 16
    }));
  }, [y, G]);
}

function profile(page) { return page.evaluate((k) => localStorage.getItem(k), PROFILE_KEY); }

// One value of the settings file's [User] section, or null.
function iniValue(ini, key) {
  const m = new RegExp(`^${key}=(.*)$`, 'm').exec(ini || '');
  return m ? m[1].trim() : null;
}

module.exports = { open, phone, texts, waitForText, tapView, motion, profile, iniValue, WEB_DIR, PROFILE_KEY };
