// A first visit downloads each of the page's files once, in Chromium, Firefox ESR and WebKitGTK:
// the app's code and art, asked for by the page as it loads, are taken from those requests; and
// on a plain static host (no compression, nothing the browser may keep, the wasm as
// application/octet-stream, as such hosts often send it) the app compiles from the bytes that
// came rather than fetching them again.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { serve } = require('./serve.js');
const { openWindow, ENGINES } = require('./engines.js');
const { WEB_DIR } = require('./browser.js');

const WINDOW = { screen: { width: 1280, height: 1024 }, window: { width: 800, height: 900 } };

// A plain host: each file as it is, with no header but its type (so nothing it sends is kept by
// the browser's cache); what it does not know (the wasm among them) is application/octet-stream. It has no worker: the
// worker's install fills its cache from the network, and its downloads are its own matter.
function plainHost(root) {
  const types = { '.html': 'text/html', '.js': 'application/javascript', '.json': 'application/json', '.png': 'image/png',
                  '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json' };
  const log = [];
  const server = http.createServer((req, res) => {
    let rel = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(root, path.normalize(rel));
    log.push(rel);
    if (rel === '/sw.js' || !file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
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
    // The icon the page names, as the browser draws it.
    const icon = await w.eval(() => new Promise((resolve) => {
      const img = new Image();
      img.onload = () => resolve(img.naturalWidth);
      img.onerror = () => resolve(0);
      img.src = document.querySelector('link[rel="icon"]').href;
    }));
    return { paths: log.map((l) => (typeof l === 'string' ? l : l.path)), status: await w.eval(() => document.getElementById('status').hidden), icon };
  } finally {
    await w.close();
  }
}

function twice(paths) {
  const seen = new Set(), again = new Set();
  for (const p of paths) (seen.has(p) ? again : seen).add(p);
  return [...again];
}

test("each of the page's files is downloaded once, in every engine", { timeout: 180000 }, async () => {
  const server = await serve(WEB_DIR, 0);
  // No worker, as on the plain host.
  server.pages.set('/sw.js', { status: 404, type: 'text/plain', body: 'not here' });
  try {
    for (const engine of ENGINES) {
      const { paths, status, icon } = await firstVisit(engine, `http://localhost:${server.address().port}/`, server.log);
      assert.ok(status, `${engine}: the app started`);
      assert.ok(icon > 0, `${engine}: the page's icon draws`);
      assert.deepStrictEqual(twice(paths.filter((p) => p !== '/sw.js')), [], `${engine}: ${paths.join(' ')}`);
      // The page names its icon: no browser asks for /favicon.ico.
      assert.ok(!paths.includes('/favicon.ico'), `${engine}: ${paths.join(' ')}`);
      for (const file of [/^\/quillo\.[0-9a-f]{16}\.wasm$/, /^\/art\.[0-9a-f]{16}\.json$/])
        assert.ok(paths.some((p) => file.test(p)), `${engine}: ${file} was asked for: ${paths.join(' ')}`);
    }
  } finally {
    server.closeAllConnections();
    server.close();
  }
});

test('on a plain host that sends the wasm as application/octet-stream, it is downloaded once', { timeout: 180000 }, async () => {
  const server = await plainHost(path.resolve(WEB_DIR));
  try {
    for (const engine of ENGINES) {
      const { paths, status } = await firstVisit(engine, `http://localhost:${server.address().port}/`, server.log);
      assert.ok(status, `${engine}: the app started`);
      const wasm = paths.filter((p) => /\.wasm$/.test(p));
      assert.strictEqual(wasm.length, 1, `${engine}: ${paths.join(' ')}`);
    }
  } finally {
    server.closeAllConnections();
    server.close();
  }
});
