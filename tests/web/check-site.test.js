// tools/check-site passes the site as the project's own server sends it, and as a host set up
// the way docs/deploy.md says sends it from a subfolder; and it says in one clear line what a host
// does wrong, for each fault a host may have.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFile } = require('child_process');
const { serve } = require('./serve.js');
const { WEB_DIR } = require('./browser.js');

const CHECK = path.join(__dirname, '..', '..', 'tools', 'check-site');
const { secureOrigin } = require(CHECK);
const ROOT = path.resolve(WEB_DIR);
const HASHED = /\.[0-9a-f]{16}\.[a-z0-9]+$/;
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.woff2': 'font/woff2', '.ttf': 'font/ttf' };
const RIGHT = { folder: '/', types: {}, encodings: ['br', 'gzip'], vary: true, hashed: 'public, max-age=31536000, immutable',
                plain: 'no-cache', etag: true, slashRedirect: true, stale: false };

// A host serving the site from `folder`, as `setup` says (RIGHT: as docs/deploy.md says).
function host(setup) {
  const s = { ...RIGHT, ...setup };
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://h').pathname);
    // A folder named without its slash: sent on to it, or (some hosts) answered with its page.
    const bare = s.folder !== '/' && rel === s.folder.replace(/\/$/, '');
    if (bare && s.slashRedirect) {
      res.writeHead(301, { Location: s.folder }).end();
      return;
    }
    if (!bare && !rel.startsWith(s.folder)) { res.writeHead(404).end(); return; }
    const name = bare ? 'index.html' : rel.slice(s.folder.length) || 'index.html';
    const file = path.join(ROOT, path.normalize(name));
    if (!file.startsWith(ROOT + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) { res.writeHead(404).end(); return; }
    const ext = path.extname(file);
    const headers = { 'Content-Type': s.types[ext] || TYPES[ext] || 'application/octet-stream' };
    const cache = HASHED.test(file) ? s.hashed : s.plain;
    if (cache) headers['Cache-Control'] = cache;
    if (s.etag) headers.ETag = `"${fs.statSync(file).size}-${fs.statSync(file).mtimeMs}"`;
    let body = fs.readFileSync(file);
    const accepts = (req.headers['accept-encoding'] || '').split(',').map((e) => e.trim());
    for (const [enc, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (!s.encodings.includes(enc) || !accepts.includes(enc) || !fs.existsSync(file + suffix)) continue;
      // A stale copy: another file's, as a copy left from an earlier release would be.
      body = fs.readFileSync(s.stale && ext === '.js' ? path.join(ROOT, 'sw.js' + suffix) : file + suffix);
      headers['Content-Encoding'] = enc;
      if (s.vary) headers.Vary = 'Accept-Encoding';
      break;
    }
    res.writeHead(200, headers).end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function check(url) {
  return new Promise((resolve) => execFile(process.execPath, [CHECK, url], (err, stdout) =>
    resolve({ code: err ? err.code : 0, out: stdout })));
}

test("the site passes on the project's own server", async () => {
  const server = await serve(WEB_DIR, 0);
  try {
    const { code, out } = await check(`http://localhost:${server.address().port}/`);
    assert.strictEqual(code, 0, out);
    assert.match(out, /is served as the app needs\n$/);
  } finally {
    server.close();
  }
});

test('each fault of a host is said in a line of its own', { timeout: 60000 }, async () => {
  // [what the host does, its setup, the address's path, the line the check prints (none: passes)]
  const cases = [
    ['as the guide says, from a subfolder', { folder: '/scales/' }, '/scales/', null],
    ['a subfolder named without its slash, redirected', { folder: '/scales/' }, '/scales', null],
    ['the wasm as application/octet-stream', { types: { '.wasm': 'application/octet-stream' } }, '/',
     /quillo\.[0-9a-f]{16}\.wasm: sent as application\/octet-stream, not application\/wasm/],
    ['the script as text/plain', { types: { '.js': 'text/plain' } }, '/', /quillo\.[0-9a-f]{16}\.js: sent as text\/plain, not text\/javascript/],
    ['no compression', { encodings: [] }, '/', /quillo\.[0-9a-f]{16}\.wasm: not compressed for a browser that asks for brotli/],
    ['gzip only', { encodings: ['gzip'] }, '/', /art\.[0-9a-f]{16}\.json: sent as gzip for a browser that asks for brotli/],
    ['no Vary', { vary: false }, '/', /index\.html: compressed without "Vary: Accept-Encoding"/],
    ['a stale compressed copy', { stale: true }, '/', /quillo\.[0-9a-f]{16}\.js: its brotli copy is not the file/],
    ['long caching on names without a hash', { plain: 'public, max-age=86400' }, '/', /sw\.js: kept for 86400 s, but its name stays/],
    ['no long caching on hashed names', { hashed: 'no-cache' }, '/', /quillo\.[0-9a-f]{16}\.wasm: its name carries its content's hash, so it may be kept for a year/],
    ['neither validators nor caching', { plain: '', etag: false }, '/', /manifest\.webmanifest: neither a validator/],
    ['a subfolder named without its slash, answered with its page', { folder: '/scales/', slashRedirect: false }, '/scales',
     /\/scales: a folder's address must end in "\/"/]
  ];
  for (const [what, setup, at, line] of cases) {
    const server = await host(setup);
    try {
      const { code, out } = await check(`http://localhost:${server.address().port}${at}`);
      if (line === null) {
        assert.strictEqual(code, 0, `${what}: ${out}`);
      } else {
        assert.strictEqual(code, 1, `${what}: ${out}`);
        assert.match(out, line, what);
        assert.match(out, /problems? with/, what);
      }
    } finally {
      server.close();
    }
  }
});

test('a page is secure over HTTPS, or over HTTP from this machine only', () => {
  const cases = [['https://example.org/scales/', true], ['http://example.org/', false], ['http://localhost:8080/', true],
                 ['http://app.localhost/', true], ['http://127.0.0.1:9/', true], ['http://[::1]:9/', true],
                 ['http://192.168.1.4/', false]];
  for (const [url, secure] of cases) assert.strictEqual(secureOrigin(new URL(url)), secure, url);
});
