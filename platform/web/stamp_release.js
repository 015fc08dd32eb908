// Makes one release of the page out of the linked app: the app's large files are copied under
// names that carry their content hash (so a browser may keep them for good), the page is written
// to load those names, and the service worker is written with the release's list of files and
// their SHA-256, which it checks everything it keeps against.
//   node stamp_release.js WEB_DIR PAGE_SOURCE_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

const [webDir, pageDir] = process.argv.slice(2);
// The whole faces stay under their own names: the page fetches them only for a character beyond
// the cuts, so they are not part of what a release keeps.
const HASHED = ['quillo.js', 'quillo.wasm', 'art.json', 'fonts/DejaVuSans-latin.woff2', 'fonts/DejaVuSans-Bold-latin.woff2'];
const PLAIN = ['manifest.webmanifest', 'icon-192.png', 'icon-512.png'];
const HASHED_NAME = /\.[0-9a-f]{16}\.[a-z0-9]+$/;

const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');
const read = (rel) => fs.readFileSync(path.join(webDir, rel));

// name.ext -> name.<first 16 hex digits of its hash>.ext
const names = {};
const hashes = {};
for (const rel of HASHED) {
  const bytes = read(rel);
  const hash = sha256(bytes);
  const ext = path.extname(rel);
  const named = rel.slice(0, -ext.length) + '.' + hash.slice(0, 16) + ext;
  fs.writeFileSync(path.join(webDir, named), bytes);
  names[rel] = named;
  hashes[named] = hash;
}
// Copies of earlier builds are not part of this release.
for (const dir of ['.', 'fonts']) {
  for (const f of fs.readdirSync(path.join(webDir, dir))) {
    const rel = dir === '.' ? f : dir + '/' + f;
    if (HASHED_NAME.test(f) && !(rel in hashes)) fs.unlinkSync(path.join(webDir, rel));
  }
}
for (const rel of PLAIN) hashes[rel] = sha256(read(rel));

// The page: the app's script under its own name, and the names of the files the app loads.
// The app's code and art are asked for with the page itself, not once the script has run: on a
// slow network their downloads then overlap instead of following one another. The page makes
// these requests itself and the runtime takes their answers (QW.early): a preload's download is
// not handed to a later request in every engine, nor from a host whose answers the browser may
// not keep, and then came twice. The fonts wait for the app to start, so they do not share the
// network with what its first frame needs.
const early = ['quillo.wasm', 'art.json']
  .map((rel) => `${JSON.stringify(rel)}: fetch(${JSON.stringify(names[rel])}, { credentials: 'same-origin' })`)
  .join(', ');
const preload = `<script>
  var QUILLO_EARLY = { ${early} };
  // Answered by the runtime once it runs: a failure is said then, not as an unhandled one now.
  for (var f in QUILLO_EARLY) QUILLO_EARLY[f].catch(function () {});
</script>`;
let page = fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8');
page = page.replace('src="quillo.js"', `src="${names['quillo.js']}"`)
           .replace('<!--PRELOAD-->', preload)
           .replace('<!--FILES-->', `<script>var QUILLO_FILES = ${JSON.stringify(names)};</script>`);
fs.writeFileSync(path.join(webDir, 'index.html'), page);
hashes['index.html'] = hashes['./'] = sha256(Buffer.from(page));

// The worker: the release's files, and a version that changes whenever any of them does.
const files = Object.keys(hashes).sort().reduce((o, k) => { o[k] = hashes[k]; return o; }, {});
const version = sha256(JSON.stringify(files)).slice(0, 16);
const worker = fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8')
  .replace(/\/\*RELEASE\*\/[\s\S]*?\/\*END\*\//, `/*RELEASE*/${JSON.stringify({ version, files })}/*END*/`);
fs.writeFileSync(path.join(webDir, 'sw.js'), worker);
