// Gathers the art table's SVG sources into one JSON file for the page (one download, cached
// whole by the service worker): { "name": "<svg ...>", ... }.
// Usage: node pack_art.js <svg folder> <output file>
'use strict';
const fs = require('fs');
const path = require('path');

const [dir, out] = process.argv.slice(2);
if (!dir || !out) {
  console.error('usage: node pack_art.js <svg folder> <output file>');
  process.exit(2);
}
const art = {};
for (const file of fs.readdirSync(dir).sort()) {
  if (file.endsWith('.svg')) art[path.basename(file, '.svg')] = fs.readFileSync(path.join(dir, file), 'utf8');
}
fs.writeFileSync(out, JSON.stringify(art));
