// Writes name.br (brotli, quality 11) and name.gz (gzip -9) beside every file of the site that
// compresses, so a server can send the smallest form the browser accepts without compressing
// on each request. Pictures and WOFF2 fonts are compressed already and left alone. A file whose
// compressed forms are newer than it is skipped.
// Usage: node precompress.js FOLDER
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const COMPRESSIBLE = new Set(['.html', '.js', '.wasm', '.json', '.webmanifest', '.svg', '.css', '.ttf', '.txt']);

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const p = path.join(dir, e.name);
    return e.isDirectory() ? files(p) : [p];
  });
}

function fresh(target, source) {
  try {
    return fs.statSync(target).mtimeMs >= fs.statSync(source).mtimeMs;
  } catch (e) {
    return false;
  }
}

function precompress(dir) {
  for (const f of files(dir)) {
    if (!COMPRESSIBLE.has(path.extname(f))) continue;
    if (fresh(f + '.br', f) && fresh(f + '.gz', f)) continue;
    const body = fs.readFileSync(f);
    fs.writeFileSync(f + '.br', zlib.brotliCompressSync(body, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length }
    }));
    fs.writeFileSync(f + '.gz', zlib.gzipSync(body, { level: 9 }));
  }
}

module.exports = { precompress };

if (require.main === module) precompress(process.argv[2] || '.');
