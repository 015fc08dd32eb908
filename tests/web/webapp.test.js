// The web app: Chromium finds the page installable (manifest, icons, service worker), and after
// one visit the app starts with the network gone, seeing the network down as a phone would.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, waitForText } = require('./browser.js');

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
  await waitForText(page, 'v16. Calibrated!', 30000);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });

  await page.context().setOffline(true);
  const failed = [];
  page.on('requestfailed', (r) => failed.push(r.url()));
  await page.reload();
  await waitForText(page, 'v16. Calibrated!', 30000);
  // Every file of the page came from the cache; the app knows the network is down.
  assert.ok(failed.every((u) => !u.startsWith(env.url)), failed.join(' '));
  assert.strictEqual(await page.evaluate(() => navigator.onLine), false);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
