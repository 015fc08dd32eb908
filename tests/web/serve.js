// A small static server for the web build, on localhost only (tilt and the service worker need
// a secure context, which localhost is). Usage: node tests/web/serve.js [folder] [port]
// (defaults: build-web/web, 8080; port 0 picks a free one). Prints the address it serves on.
// A file's pre-compressed copy (name.br, name.gz, made by the build) is sent instead of it when
// the browser accepts that encoding, as a production server set to serve static copies does.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.ttf': 'font/ttf', '.woff2': 'font/woff2', '.css': 'text/css; charset=utf-8'
};
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The encoding and file to send for `file`, given the request's Accept-Encoding.
function chooseEncoding(file, accepted) {
  const accepts = (accepted || '').split(',').map((e) => e.trim().split(';')[0]);
  for (const [name, suffix] of ENCODINGS) {
    if (accepts.includes(name) && fs.existsSync(file + suffix)) return { encoding: name, path: file + suffix };
  }
  return { encoding: null, path: file };
}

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
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(root, '.' + rel);
    // Only files inside the folder are served.
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    if (!fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const sent = chooseEncoding(file, req.headers['accept-encoding']);
    fs.readFile(sent.path, (err, body) => {
      if (err) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'Vary': 'Accept-Encoding'
      };
      if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
      res.writeHead(200, headers);
      res.end(body);
    });
  });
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
