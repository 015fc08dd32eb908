// Gathers the art table's SVG sources into two JSON files for the page, { "name": "<svg ...>", ... }:
// the pictures the boot screen draws, which its first frame waits for, and every other picture,
// which comes after that frame.
// Usage: node pack_art.js <svg folder> <boot screen's file> <the others' file> <boot screen's picture>...
'use strict';
const fs = require('fs');
const path = require('path');

const [dir, bootOut, restOut, ...bootNames] = process.argv.slice(2);
if (!dir || !bootOut || !restOut || bootNames.length === 0) {
  console.error('usage: node pack_art.js <svg folder> <boot screen\'s file> <the others\' file> <boot screen\'s picture>...');
  process.exit(2);
}
const boot = {}, rest = {};
for (const file of fs.readdirSync(dir).sort()) {
  if (!file.endsWith('.svg')) continue;
  const name = path.basename(file, '.svg');
  (bootNames.includes(name) ? boot : rest)[name] = fs.readFileSync(path.join(dir, file), 'utf8');
}
const missing = bootNames.filter((n) => !(n in boot));
if (missing.length) {
  console.error(`pack_art.js: no SVG for ${missing.join(', ')}`);
  process.exit(1);
}
fs.writeFileSync(bootOut, JSON.stringify(boot));
fs.writeFileSync(restOut, JSON.stringify(rest));
