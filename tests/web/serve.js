// A small static server for the web build, on localhost only (tilt and the service worker need
// a secure context, which localhost is). Usage: node tests/web/serve.js [folder] [port]
// (defaults: build-web/web, 8080; port 0 picks a free one). Prints the address it serves on.
// A file's pre-compressed copy (name.br, name.gz, made by the build) is sent instead of it when
// the browser accepts that encoding, as a production server set to serve static copies does.
// Each file goes out with validators (an ETag of its content): a file whose name carries its
// content hash may be kept for good, any other is asked again with the ETag and answered 304
// when unchanged. The returned server also holds, for tests: `pages` (path -> { type, body,
// headers, status }) served before the folder's files ('*' answers every path), `log` (one { path, status, bytes } a request),
// and `hold` (while true, requests are taken and never answered, as a dead network's are).
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.ttf': 'font/ttf', '.woff2': 'font/woff2', '.css': 'text/css; charset=utf-8'
};
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The encoding and file to send for `file`, given the request's Accept-Encoding; `varies` when
// the file has compressed copies, so the answer depends on that header.
function chooseEncoding(file, accepted) {
  const accepts = (accepted || '').split(',').map((e) => e.trim().split(';')[0]);
  const varies = ENCODINGS.some(([, suffix]) => fs.existsSync(file + suffix));
  for (const [name, suffix] of ENCODINGS) {
    if (accepts.includes(name) && fs.existsSync(file + suffix)) return { encoding: name, path: file + suffix, varies };
  }
  return { encoding: null, path: file, varies };
}

// The build names a file after its content as name.<16 hex digits>.ext.
const HASHED_NAME = /\.[0-9a-f]{16}\.[a-z0-9]+$/;

// Serves `root` on 127.0.0.1; resolves with the server once it listens.
function serve(root, port = 0) {
  root = path.resolve(root);
  const server = http.createServer((req, res) => {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if (server.hold) return;  // taken and never answered
    const answer = (status, headers, body) => {
      server.log.push({ path: rel, status, bytes: body ? body.length : 0 });
      res.writeHead(status, headers).end(body);
    };
    const page = server.pages.get('*') || server.pages.get(rel);
    if (page) {
      answer(page.status || 200, Object.assign({ 'Content-Type': page.type }, page.headers), Buffer.from(page.body));
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(root, '.' + rel);
    // Only files inside the folder are served.
    if (file !== root && !file.startsWith(root + path.sep)) {
      answer(403, {});
      return;
    }
    if (!fs.existsSync(file) || !fs.statSync(file).isFile()) {
      answer(404, { 'Content-Type': 'text/plain' }, Buffer.from('not found'));
      return;
    }
    const sent = chooseEncoding(file, req.headers['accept-encoding']);
    fs.readFile(sent.path, (err, body) => {
      if (err) {
        answer(404, { 'Content-Type': 'text/plain' }, Buffer.from('not found'));
        return;
      }
      const etag = '"' + crypto.createHash('sha256').update(body).digest('hex').slice(0, 32) + '"';
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': HASHED_NAME.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
        ETag: etag
      };
      if (sent.varies) headers.Vary = 'Accept-Encoding';
      if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
      if (req.headers['if-none-match'] === etag) answer(304, headers);
      else answer(200, headers, body);
    });
  });
  server.pages = new Map();
  server.log = [];
  server.hold = false;
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const root = process.argv[2] || path.join(__dirname, '..', '..', 'build-web', 'web');
  const port = Number(process.argv[3] || 8080);
  serve(root, port).then((s) => console.log(`serving ${root} on http://localhost:${s.address().port}/`));
}
