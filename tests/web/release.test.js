// A new release deployed while a page of the one before runs: the site is built once (release
// A) and a copy of it is stamped as release B, every file a page loads after its start (its
// faces) changed. B arrives whole while A's page is open; A's page goes on, its own files
// answered from A's kept release; the next start runs B, and A's files go once no page of A is
// open.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { open, phone, tapView, waitFor, waitForText, WEB_DIR } = require('./browser.js');

const ROOT = path.join(__dirname, '..', '..');
const PROFILE = '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n';
const FACES = ['fonts/DejaVuSans-latin.woff2', 'fonts/DejaVuSans-Bold-latin.woff2'];

const releaseOf = (dir) => JSON.parse(/\/\*RELEASE\*\/([\s\S]*?)\/\*END\*\//.exec(fs.readFileSync(path.join(dir, 'sw.js'), 'utf8'))[1]);
const filesOf = (dir) => JSON.parse(/var QUILLO_FILES = (\{[^}]*\})/.exec(fs.readFileSync(path.join(dir, 'index.html'), 'utf8'))[1]);
const sha256 = (file) => crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');

// Release B: the build's release with its app, art and faces changed (a face's minor version,
// two bytes of its header that nothing checks), stamped from those parts and compressed as the
// build does.
function makeReleaseB(dir) {
  const parts = path.join(dir, '..', 'b-parts');
  fs.cpSync(WEB_DIR, dir, { recursive: true });
  fs.cpSync(path.join(WEB_DIR, '..', 'web-parts'), parts, { recursive: true });
  fs.appendFileSync(path.join(parts, 'quillo.js'), '\n// release B\n');
  fs.appendFileSync(path.join(parts, 'art.json'), '\n');
  for (const face of FACES) {
    const bytes = fs.readFileSync(path.join(parts, face));
    bytes.writeUInt16BE((bytes.readUInt16BE(26) + 1) & 0xffff, 26);
    fs.writeFileSync(path.join(parts, face), bytes);
  }
  execFileSync(process.execPath, [path.join(ROOT, 'platform/web/stamp_release.js'), dir, path.join(ROOT, 'web'), parts,
                                  path.join(ROOT, 'art', 'icon', 'quillo.svg')]);
  execFileSync(process.execPath, [path.join(ROOT, 'platform/web/precompress.js'), dir]);
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

let tmp, site, env;
test.before(async () => {
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'quillo-releases-'));
  site = path.join(tmp, 'site');
  fs.cpSync(WEB_DIR, site, { recursive: true });
  makeReleaseB(path.join(tmp, 'b'));
  env = await open(site);
});
test.after(async () => {
  if (env) await env.close();
  if (tmp) fs.rmSync(tmp, { recursive: true, force: true });
});

test('a release deployed while a page of the one before runs is used from the next start, and the page goes on', { timeout: 120000 }, async () => {
  const a = releaseOf(site), aFiles = filesOf(site);
  const b = releaseOf(path.join(tmp, 'b')), bFiles = filesOf(path.join(tmp, 'b'));
  for (const face of FACES) assert.notStrictEqual(aFiles[face], bFiles[face], 'release B has faces of its own');

  const page = await phone(env, { profile: PROFILE, offline: true });
  await waitForText(page, 'v16. Calibrated!', 30000);
  await waitFor(page, () => navigator.serviceWorker.controller !== null);
  assert.deepStrictEqual(await cacheNames(page), [`quillo-${a.version}`]);

  // B is deployed: the site holds B's files alone, as a deploy leaves it.
  fs.rmSync(site, { recursive: true, force: true });
  fs.cpSync(path.join(tmp, 'b'), site, { recursive: true });
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  await waitFor(page, (name) => navigator.serviceWorker.getRegistration().then(async (r) =>
    !r.installing && !r.waiting && r.active.state === 'activated' && navigator.serviceWorker.controller === r.active &&
    await caches.has(name)), `quillo-${b.version}`);
  // The browser's own cache may let go of any file at any time: here it holds none of A's.
  await (await page.context().newCDPSession(page)).send('Network.clearBrowserCache');

  // A's page goes to another screen and asks for its own files, which the site no longer has.
  env.server.log.length = 0;
  await tapView(page, 240, 1070);
  await waitForText(page, /There are 3 different/);
  const got = await page.evaluate((names) => Promise.all(names.map((n) => fetch(n).then(async (r) => {
    const body = await r.arrayBuffer();
    const hex = Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', body)), (x) => x.toString(16).padStart(2, '0')).join('');
    return [r.status, hex];
  }))), [...FACES, 'art.json'].map((f) => aFiles[f]));
  assert.deepStrictEqual(got, [...FACES, 'art.json'].map((f) => [200, a.files[aFiles[f]]]), 'A\'s files as A has them');
  assert.deepStrictEqual(env.server.log.filter((e) => Object.values(aFiles).includes(e.path.slice(1))), [],
                         'A\'s files were answered from its kept release');
  assert.ok((await cacheNames(page)).includes(`quillo-${a.version}`), 'A\'s release is kept while its page is open');
  assert.deepStrictEqual(page.errors, []);

  // The next start runs B; with no page of A left, A's release goes.
  const context = page.context();
  await page.close();
  const next = await context.newPage();
  next.errors = [];
  next.on('pageerror', (e) => next.errors.push(e.message));
  await next.goto(env.url);
  await waitForText(next, 'v16. Calibrated!', 30000);
  assert.deepStrictEqual(await next.evaluate(() => window.QUILLO_FILES), bFiles);
  for (const face of FACES) assert.strictEqual(sha256(path.join(site, bFiles[face])), b.files[bFiles[face]]);
  await waitFor(next, (name) => caches.keys().then((k) => k.join() === name), `quillo-${b.version}`);
  assert.deepStrictEqual(next.errors, []);
  await context.close();
});
