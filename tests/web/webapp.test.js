// The web app: Chromium finds the page installable (manifest, icons, service worker), and after
// one visit the app starts with the network gone, seeing the network down as a phone would, or
// with a network that hangs, fails or lies; a release is kept whole, checked file by file, and
// each file is downloaded once.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { open, phone, waitFor, waitForText, waitForPainted, HANG_MS, WEB_DIR } = require('./browser.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

test('the page is an installable full-screen portrait web app', async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\n' });
  await waitForText(page, 'Please calibrate first!');
  await page.evaluate(() => navigator.serviceWorker.ready);
  const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
  assert.strictEqual(manifest.display, 'fullscreen');
  assert.strictEqual(manifest.orientation, 'portrait');
  const cdp = await page.context().newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  // A test's browser context is an incognito one, which never installs: every other check holds.
  assert.deepStrictEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
  await page.context().close();
});

test('after one visit the app starts offline', { timeout: 60000 }, async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n', offline: true });
  await waitForText(page, 'v16. Calibrated!');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await waitFor(page, () => navigator.serviceWorker.controller !== null);

  await page.context().setOffline(true);
  const failed = [];
  page.on('requestfailed', (r) => failed.push(r.url()));
  await page.reload();
  await waitForText(page, 'v16. Calibrated!');
  // Every file of the page came from the cache; the app knows the network is down.
  assert.ok(failed.every((u) => !u.startsWith(env.url)), failed.join(' '));
  assert.strictEqual(await page.evaluate(() => navigator.onLine), false);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

const PROFILE = '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n';
const release = () => JSON.parse(/\/\*RELEASE\*\/([\s\S]*?)\/\*END\*\//.exec(fs.readFileSync(path.join(WEB_DIR, 'sw.js'), 'utf8'))[1]);

// A visit that leaves the worker in control with the release kept.
async function installed() {
  const page = await phone(env, { profile: PROFILE, offline: true });
  await waitForText(page, 'v16. Calibrated!');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await waitFor(page, () => navigator.serviceWorker.controller !== null);
  return page;
}

// What the worker keeps: cache name -> { path: SHA-256 of the kept body }.
function kept(page) {
  return page.evaluate(async () => {
    const hex = (b) => Array.from(new Uint8Array(b), (x) => x.toString(16).padStart(2, '0')).join('');
    const out = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      out[name] = {};
      for (const req of await cache.keys()) {
        const body = await (await cache.match(req)).arrayBuffer();
        out[name][new URL(req.url).pathname + new URL(req.url).search] = hex(await crypto.subtle.digest('SHA-256', body));
      }
    }
    return out;
  });
}

function releaseKept() {
  const r = release();
  const files = {};
  for (const [f, hash] of Object.entries(r.files)) files[new URL(f, 'http://x/').pathname] = hash;
  return { [`quillo-${r.version}`]: files };
}

test('the release is kept whole and checked, and an installed app starts whatever the network does', { timeout: 120000 }, async () => {
  // [network, what every request gets]: dead, failing, or a captive portal answering 200 to all.
  const networks = [
    ['hanging', () => { env.server.hold = true; }],
    ['failing', () => { env.server.pages.set('*', { status: 503, type: 'text/plain', body: 'busy' }); }],
    ['a captive portal', () => { env.server.pages.set('*', { type: 'text/html', body: '<title>Log in</title>' }); }]
  ];
  for (const [what, network] of networks) {
    const page = await installed();
    assert.deepStrictEqual(await kept(page), releaseKept(), what);
    network();
    try {
      await page.reload({ waitUntil: 'commit', timeout: HANG_MS });
      await waitForText(page, 'v16. Calibrated!');
      // Query variants are the same file: answered from the release, never kept beside it.
      const art = Object.keys(release().files).find((f) => f.startsWith('art.'));
      assert.strictEqual(await page.evaluate((f) => fetch(`${f}?v=${Math.random()}`).then((r) => r.status), art), 200);
      assert.deepStrictEqual(await kept(page), releaseKept(), what);
    } finally {
      env.server.hold = false;
      env.server.pages.delete('*');
    }
    await page.context().close();
  }
});

test('an update that cannot arrive whole leaves the kept release as it was', { timeout: 60000 }, async () => {
  const page = await installed();
  const before = await kept(page);
  // The next release lists a new app whose download fails halfway through the update.
  const next = release();
  next.version = 'next';
  next.files['quillo.0000000000000000.wasm'] = '0'.repeat(64);
  env.server.pages.set('/sw.js', {
    type: 'text/javascript',
    body: fs.readFileSync(path.join(WEB_DIR, 'sw.js'), 'utf8').replace(/\/\*RELEASE\*\/[\s\S]*?\/\*END\*\//, `/*RELEASE*/${JSON.stringify(next)}/*END*/`)
  });
  env.server.pages.set('/quillo.0000000000000000.wasm', { status: 503, type: 'text/plain', body: 'busy' });
  try {
    // The update is tried and fails: no new worker waits or takes over.
    env.server.log.length = 0;
    await page.evaluate(async () => {
      // (A new script address makes the browser fetch the worker now; the tests' browser makes
      // no update checks of its own.)
      window.__update = await navigator.serviceWorker.register('sw.js?next').catch(() => navigator.serviceWorker.getRegistration());
    });
    // The new worker's install ends one way or the other.
    await waitFor(page, () => !window.__update.installing, undefined, "the update's install over");
    const waiting = await page.evaluate(() => !!window.__update.waiting || !!window.__update.installing);
    assert.ok(env.server.log.some((e) => e.path === '/quillo.0000000000000000.wasm' && e.status === 503), JSON.stringify(env.server.log));
    assert.strictEqual(waiting, false);
    assert.deepStrictEqual(await kept(page), before);

    // A release that arrives whole is kept whole; the one before it stays while its page is open.
    const good = release();
    good.version = 'good';
    env.server.pages.set('/sw.js', {
      type: 'text/javascript',
      body: fs.readFileSync(path.join(WEB_DIR, 'sw.js'), 'utf8').replace(/\/\*RELEASE\*\/[\s\S]*?\/\*END\*\//, `/*RELEASE*/${JSON.stringify(good)}/*END*/`)
    });
    await page.evaluate(() => navigator.serviceWorker.register('sw.js?good'));
    await waitFor(page, () => navigator.serviceWorker.getRegistration().then((r) =>
      !!r && !!r.active && r.active.state === 'activated' && r.active.scriptURL.endsWith('?good')), undefined, 'the good release active');
    assert.deepStrictEqual(await kept(page), { ...before, 'quillo-good': Object.values(before)[0] });
  } finally {
    env.server.pages.delete('/sw.js');
    env.server.pages.delete('/quillo.0000000000000000.wasm');
  }
  await page.context().close();
});

test('each file is downloaded once, and a visit with nothing new downloads nothing but the worker', { timeout: 60000 }, async () => {
  env.server.log.length = 0;
  const page = await installed();
  // Everything the visit loads has come: the worker's release (it is in control) and the screen's
  // fonts and pictures.
  await waitForPainted(page);
  const sent = (log) => log.filter((e) => e.status === 200);
  const first = sent(env.server.log);
  const paths = first.map((e) => e.path);
  assert.deepStrictEqual(paths.filter((p, i) => paths.indexOf(p) !== i), [], JSON.stringify(first));
  env.server.log.length = 0;
  await page.reload();
  await waitForText(page, 'v16. Calibrated!');
  await waitForPainted(page);
  assert.deepStrictEqual(sent(env.server.log).map((e) => e.path).filter((p) => p !== '/sw.js'), [], JSON.stringify(env.server.log));
  console.log(`bytes sent: first visit ${first.reduce((n, e) => n + e.bytes, 0)} (${JSON.stringify(first)}), ` +
              `repeat visit ${sent(env.server.log).reduce((n, e) => n + e.bytes, 0)} (${JSON.stringify(env.server.log)})`);
  await page.context().close();
});
