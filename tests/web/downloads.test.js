// A first visit downloads each of the page's files once, in Chromium, Firefox ESR and WebKitGTK,
// the service worker's install included: the page asks for what its first frame needs as it
// loads and takes its answers from those requests, asks for the rest once it has drawn, and
// hands what it downloaded to the worker, whose install fetches only what the page never had.
// So it is on the project's server (pre-compressed copies, long cache lifetimes), where a first
// visit stays within its budget of bytes in every engine (WebKit takes only gzip over plain
// HTTP), and on a plain static host (no compression, nothing the browser may keep, the wasm as
// application/octet-stream, as such hosts often send it), where the app compiles from the
// bytes that came rather than fetching them again.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { serve } = require('./serve.js');
const { openWindow, ENGINES } = require('./engines.js');
const { WEB_DIR } = require('./browser.js');

// What a first visit may bring over the wire on the project's server, in any engine.
const BUDGET = 240 * 1024;

const WINDOW = { screen: { width: 1280, height: 1024 }, window: { width: 800, height: 900 } };

// A plain host: each file as it is, with no header but its type (so nothing it sends is kept by
// the browser's cache); what it does not know (the wasm among them) is application/octet-stream.
function plainHost(root) {
  const types = { '.html': 'text/html', '.js': 'application/javascript', '.json': 'application/json', '.png': 'image/png',
                  '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json' };
  const log = [];
  const server = http.createServer((req, res) => {
    let rel = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(root, path.normalize(rel));
    log.push(rel);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    res.end(fs.readFileSync(file));
  });
  server.log = log;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// A first visit in `engine` until the app has drawn and its faces have come; then the paths
// asked for, in order.
async function firstVisit(engine, url, log) {
  const w = await openWindow(engine, WINDOW);
  try {
    log.length = 0;
    await w.goto(url);
    await w.waitFor('the first frame and the faces', () =>
      !!(window.Module && Module.QW && Module.QW.firstFrameMs > 0) && document.fonts.status === 'loaded', undefined, 30000);
    // The worker installed: it holds the whole release.
    await w.waitFor('the worker to take over', () => navigator.serviceWorker.getRegistration()
      .then((r) => !!(r && r.active && r.active.state === 'activated')), undefined, 30000);
    // The icon the page names, as the browser draws it.
    const icon = await w.eval(() => new Promise((resolve) => {
      const img = new Image();
      img.onload = () => resolve(img.naturalWidth);
      img.onerror = () => resolve(0);
      img.src = document.querySelector('link[rel="icon"]').href;
    }));
    return { paths: log.map((l) => (typeof l === 'string' ? l : l.path)), bytes: log.reduce((n, l) => n + (l.bytes || 0), 0),
             status: await w.eval(() => document.getElementById('status').hidden), icon };
  } finally {
    await w.close();
  }
}

function twice(paths) {
  const seen = new Set(), again = new Set();
  for (const p of paths) (seen.has(p) ? again : seen).add(p);
  return [...again];
}

test("each of the page's files is downloaded once, the worker's install included, within the budget, in every engine",
     { timeout: 240000 }, async (t) => {
  const server = await serve(WEB_DIR, 0);
  try {
    for (const engine of ENGINES) {
      const { paths, bytes, status, icon } = await firstVisit(engine, `http://localhost:${server.address().port}/`, server.log);
      assert.ok(status, `${engine}: the app started`);
      assert.ok(icon > 0, `${engine}: the page's icon draws`);
      assert.deepStrictEqual(twice(paths), [], `${engine}: ${paths.join(' ')}`);
      // The page names its icon: no browser asks for /favicon.ico.
      assert.ok(!paths.includes('/favicon.ico'), `${engine}: ${paths.join(' ')}`);
      for (const file of [/^\/quillo\.[0-9a-f]{16}\.wasm$/, /^\/art-boot\.[0-9a-f]{16}\.json$/, /^\/art\.[0-9a-f]{16}\.json$/, /^\/sw\.js$/])
        assert.ok(paths.some((p) => file.test(p)), `${engine}: ${file} was asked for: ${paths.join(' ')}`);
      t.diagnostic(`${engine}: a first visit receives ${(bytes / 1024).toFixed(1)} KiB`);
      assert.ok(bytes <= BUDGET, `${engine}: ${(bytes / 1024).toFixed(1)} KiB received, over ${BUDGET / 1024} KiB`);
    }
  } finally {
    server.closeAllConnections();
    server.close();
  }
});

test('on a plain host that sends the wasm as application/octet-stream, each file is downloaded once, the worker\'s install included',
     { timeout: 240000 }, async () => {
  const server = await plainHost(path.resolve(WEB_DIR));
  try {
    for (const engine of ENGINES) {
      const { paths, status } = await firstVisit(engine, `http://localhost:${server.address().port}/`, server.log);
      assert.ok(status, `${engine}: the app started`);
      assert.deepStrictEqual(twice(paths), [], `${engine}: ${paths.join(' ')}`);
      assert.strictEqual(paths.filter((p) => /\.wasm$/.test(p)).length, 1, `${engine}: ${paths.join(' ')}`);
    }
  } finally {
    server.closeAllConnections();
    server.close();
  }
});
