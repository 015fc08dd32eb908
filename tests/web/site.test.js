// The site folder the build makes (build-web/web) is exactly what the page loads: the page, the
// worker, the release's files under their hashed names, the whole faces the page falls back on,
// and a brotli and a gzip copy beside each text and wasm file; the page names its icon and says
// what the app is.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { WEB_DIR } = require('./browser.js');

const release = () => JSON.parse(/\/\*RELEASE\*\/([\s\S]*?)\/\*END\*\//.exec(fs.readFileSync(path.join(WEB_DIR, 'sw.js'), 'utf8'))[1]);
const page = () => fs.readFileSync(path.join(WEB_DIR, 'index.html'), 'utf8');

function siteFiles(dir = WEB_DIR, prefix = '') {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? siteFiles(path.join(dir, e.name), prefix + e.name + '/') : [prefix + e.name]);
}

test('the site holds the files the page loads, and nothing else', () => {
  const files = siteFiles().filter((f) => !/\.(br|gz)$/.test(f)).sort();
  const script = release().files;
  const appScript = Object.keys(script).find((f) => /^quillo\.[0-9a-f]{16}\.js$/.test(f));
  assert.ok(appScript, Object.keys(script).join(' '));
  // The whole faces the page falls back on (fonts/NAME.ttf, NAME as its runtime names the face).
  const runtime = fs.readFileSync(path.join(WEB_DIR, appScript), 'utf8');
  const faces = files.filter((f) => /^fonts\/[\w-]+\.ttf$/.test(f));
  assert.strictEqual(faces.length, 2, faces.join(' '));
  for (const f of faces) assert.ok(runtime.includes(`"${path.basename(f, '.ttf')}"`), `the page falls back on ${f}`);
  const loaded = [...new Set(['index.html', 'sw.js', ...Object.keys(script).filter((f) => f !== './'), ...faces])].sort();
  assert.deepStrictEqual(files, loaded);
  // The page itself loads every hashed file of the release under that name.
  for (const f of Object.keys(script).filter((n) => /\.[0-9a-f]{16}\./.test(n)))
    assert.ok(page().includes(JSON.stringify(f)) || page().includes(`"${f}"`), `the page names ${f}`);
});

test('each text and wasm file has its brotli and gzip copies beside it, with its bytes', () => {
  const files = siteFiles().filter((f) => !/\.(br|gz)$/.test(f) && /\.(html|js|json|wasm|webmanifest|ttf)$/.test(f));
  assert.ok(files.length >= 8, files.join(' '));
  for (const f of files) {
    const body = fs.readFileSync(path.join(WEB_DIR, f));
    assert.ok(zlib.brotliDecompressSync(fs.readFileSync(path.join(WEB_DIR, f + '.br'))).equals(body), `${f}.br`);
    assert.ok(zlib.gunzipSync(fs.readFileSync(path.join(WEB_DIR, f + '.gz'))).equals(body), `${f}.gz`);
  }
  // And no copy of something the site no longer holds.
  for (const f of siteFiles().filter((n) => /\.(br|gz)$/.test(n)))
    assert.ok(fs.existsSync(path.join(WEB_DIR, f.replace(/\.(br|gz)$/, ''))), `${f} is a copy of a file the site holds`);
});

test('the page names its icon (the app\'s own) and describes the app', () => {
  const html = page();
  const icon = /<link rel="icon" type="image\/svg\+xml" href="data:image\/svg\+xml,([^"]+)">/.exec(html);
  assert.ok(icon, 'an icon in the page');
  assert.match(decodeURIComponent(icon[1]), /^<svg [^>]*viewBox=['"]0 0 256 256['"]/);
  const description = /<meta name="description" content="([^"]+)">/.exec(html);
  assert.ok(description && description[1].length > 50, 'a description');
});
