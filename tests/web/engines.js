// A browser window of a given size on a screen of a given size, in each of three engines, each
// driven from here through its own protocol, with Debian's browsers only:
//   chromium  Debian's Chromium through playwright-core (the DevTools protocol)
//   firefox   Firefox ESR through puppeteer-core (WebDriver BiDi), headless; its screen is
//             MOZ_HEADLESS_WIDTH x MOZ_HEADLESS_HEIGHT
//   webkit    WebKitGTK's MiniBrowser through selenium-webdriver and WebKitWebDriver, on an
//             Xvfb screen of its own
// and the few things a walk does in one: go to an address, run a function in the page, wait
// until one is true, click at a point of the page, press a key, resize the window.
//   const w = await openWindow('webkit', { screen: { width: 1920, height: 1080 }, window: { width: 800, height: 600 } });
'use strict';
const { spawn } = require('child_process');
const http = require('http');
const net = require('net');
const { launchChromium } = require('./browser.js');

const FIREFOX = process.env.QUILLO_FIREFOX || '/usr/bin/firefox-esr';
const WEBKIT_DRIVER = process.env.QUILLO_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const MINIBROWSER = process.env.QUILLO_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const ENGINES = ['chromium', 'firefox', 'webkit'];

// Runs `fn` until it gives something true, every 50 ms, for at most `timeout` ms.
async function until(what, fn, timeout) {
  const end = Date.now() + timeout;
  for (;;) {
    const got = await fn();
    if (got) return got;
    if (Date.now() > end) throw new Error(`not within ${timeout} ms: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// A process that ends with the window; its exit, if it comes first, is said in the error.
function start(cmd, args, options) {
  const child = spawn(cmd, args, options);
  child.exited = new Promise((resolve) => child.once('exit', resolve));
  child.once('error', () => {});
  return child;
}

async function stop(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  child.kill('SIGTERM');
  await child.exited;
}

// An X screen of its own for WebKit: Xvfb picks a free display and writes its number.
async function startXvfb(width, height) {
  const child = start('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'],
                      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  let out = '';
  child.stdio[3].on('data', (d) => { out += d; });
  await until('Xvfb to start', () => /\n/.test(out) || child.exitCode !== null, 20000);
  if (!/\d+\n/.test(out)) throw new Error('Xvfb did not start');
  return { child, display: ':' + out.trim() };
}

function driverReady(port) {
  return new Promise((resolve) => {
    http.get({ host: '127.0.0.1', port, path: '/status' }, (res) => {
      res.resume();
      resolve(res.statusCode === 200);
    }).on('error', () => resolve(false));
  });
}

// The same few acts over each engine's protocol.
const drivers = {
  async chromium({ screen, window }) {
    const browser = await launchChromium();
    const context = await browser.newContext({ viewport: window, screen, deviceScaleFactor: 1 });
    const page = await context.newPage();
    return {
      goto: (url) => page.goto(url),
      eval: (fn, arg) => page.evaluate(fn, arg),
      click: (x, y) => page.mouse.click(x, y),
      key: (name, shift) => page.keyboard.press(shift ? `Shift+${name}` : name),
      resize: (size) => page.setViewportSize(size),
      close: () => browser.close()
    };
  },

  async firefox({ screen, window }) {
    const puppeteer = require('puppeteer-core');
    const browser = await puppeteer.launch({
      browser: 'firefox', executablePath: FIREFOX, headless: true,
      env: { ...process.env, MOZ_HEADLESS_WIDTH: String(screen.width), MOZ_HEADLESS_HEIGHT: String(screen.height) },
      // Kept off the network but for the pages it is sent to.
      extraPrefsFirefox: { 'network.captive-portal-service.enabled': false, 'network.connectivity-service.enabled': false,
                           'app.update.enabled': false, 'browser.safebrowsing.update.enabled': false }
    });
    const page = await browser.newPage();
    await page.setViewport(window);
    return {
      goto: (url) => page.goto(url),
      eval: (fn, arg) => page.evaluate(fn, arg),
      click: (x, y) => page.mouse.click(x, y),
      async key(name, shift) {
        if (shift) await page.keyboard.down('Shift');
        await page.keyboard.press(name);
        if (shift) await page.keyboard.up('Shift');
      },
      resize: (size) => page.setViewport(size),
      close: () => browser.close()
    };
  },

  async webkit({ screen, window }) {
    const { Builder, Key, Origin } = require('selenium-webdriver');
    const x = await startXvfb(screen.width, screen.height);
    const port = await freePort();
    const driverProcess = start(WEBKIT_DRIVER, [`--port=${port}`], { env: { ...process.env, DISPLAY: x.display }, stdio: 'ignore' });
    const closeAll = async () => { await stop(driverProcess); await stop(x.child); };
    let driver;
    try {
      await until('WebKitWebDriver to listen', () => driverReady(port), 20000);
      driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] }
      }).build();
    } catch (e) {
      await closeAll();
      throw e;
    }
    // The window's toolbar and frame are outside the page: sized until the page is `size`, and
    // stays so over two of the page's frames (a resize of the window is carried out later).
    const pageSize = () => driver.executeScript('return [innerWidth, innerHeight, outerWidth, outerHeight]');
    const afterTwoFrames = () => driver.executeAsyncScript(
      'var done = arguments[arguments.length - 1]; requestAnimationFrame(function () { requestAnimationFrame(function () { done([innerWidth, innerHeight]); }); });');
    const resize = async (size) => {
      for (let i = 0; i < 5; ++i) {
        const [w, h, ow, oh] = await pageSize();
        if (w === size.width && h === size.height) {
          const [w2, h2] = await afterTwoFrames();
          if (w2 === size.width && h2 === size.height) return;
          continue;
        }
        const want = { width: ow + size.width - w, height: oh + size.height - h };
        await driver.manage().window().setRect({ x: 0, y: 0, ...want });
        await until('the window resized', async () => {
          const [, , ow2, oh2] = await pageSize();
          return ow2 === want.width && oh2 === want.height;
        }, 5000).catch(() => {});
      }
      const [w, h] = await pageSize();
      throw new Error(`WebKit's page is ${w} x ${h}, not ${size.width} x ${size.height}`);
    };
    const keys = { ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, Escape: Key.ESCAPE };
    return {
      async goto(url) {
        await driver.get(url);
        await resize(window);
      },
      eval: (fn, arg) => driver.executeScript(`return (${fn}).apply(null, arguments)`, arg === undefined ? null : arg),
      click: (px, py) => driver.actions({ async: true }).move({ x: Math.round(px), y: Math.round(py), origin: Origin.VIEWPORT })
        .press().pause(50).release().perform(),
      key(name, shift) {
        const a = driver.actions({ async: true });
        return (shift ? a.keyDown(Key.SHIFT).sendKeys(keys[name]).keyUp(Key.SHIFT) : a.sendKeys(keys[name])).perform();
      },
      resize,
      async close() {
        try { await driver.quit(); } finally { await closeAll(); }
      }
    };
  }
};

// A window of `window` CSS pixels on a screen of `screen`, in `engine`, with waiting added.
async function openWindow(engine, { screen, window }) {
  if (!drivers[engine]) throw new Error(`no engine ${engine} (known: ${ENGINES.join(', ')})`);
  const w = await drivers[engine]({ screen, window });
  w.engine = engine;
  // Waits until `fn` (run in the page with `arg`) gives something true, and gives it.
  w.waitFor = (what, fn, arg, timeout = 20000) => until(`${engine}: ${what}`, () => w.eval(fn, arg), timeout);
  return w;
}

module.exports = { openWindow, until, ENGINES };
