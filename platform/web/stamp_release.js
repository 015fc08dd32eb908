// Makes one release of the page out of the linked app: the app's large files are copied from
// where the build made them into the site under names that carry their content hash (so a
// browser may keep them for good), the page is written to load those names with the app's icon
// and its description in it, the service worker is written with the release's list of files
// and their SHA-256, which it checks everything it keeps against, and anything else in the site
// folder (an earlier release's files, their compressed copies) goes: the folder holds exactly
// what the page loads.
//   node stamp_release.js WEB_DIR PAGE_SOURCE_DIR PARTS_DIR ICON_SVG
'use strict';
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

const [webDir, pageDir, partsDir, iconSvg] = process.argv.slice(2);
// Made in PARTS_DIR, and in the site only under their hash.
const HASHED = ['quillo.js', 'quillo.wasm', 'art-boot.json', 'art.json', 'fonts/DejaVuSans-latin.woff2',
                'fonts/DejaVuSans-Bold-latin.woff2'];
// In the site under their own names, and part of what a release keeps.
const PLAIN = ['manifest.webmanifest', 'icon-192.png', 'icon-512.png'];
// The whole faces stay under their own names: the page fetches them only for a character beyond
// the cuts, so they are not part of what a release keeps.
const WHOLE_FACES = ['fonts/DejaVuSans.ttf', 'fonts/DejaVuSans-Bold.ttf'];
const COMPRESSED = /\.(br|gz)$/;

const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');
const read = (rel) => fs.readFileSync(path.join(webDir, rel));

// name.ext -> name.<first 16 hex digits of its hash>.ext
const names = {};
const hashes = {};
for (const rel of HASHED) {
  const bytes = fs.readFileSync(path.join(partsDir, rel));
  const hash = sha256(bytes);
  const ext = path.extname(rel);
  const named = rel.slice(0, -ext.length) + '.' + hash.slice(0, 16) + ext;
  const target = path.join(webDir, named);
  fs.mkdirSync(path.dirname(target), { recursive: true });
  // A copy that is already there is left as it was, so its compressed copies stay fresh.
  if (!fs.existsSync(target) || sha256(fs.readFileSync(target)) !== hash) fs.writeFileSync(target, bytes);
  names[rel] = named;
  hashes[named] = hash;
}
for (const rel of PLAIN) hashes[rel] = sha256(read(rel));

// The tab's icon is the app's own, in the page itself: no request for it (nor for
// /favicon.ico, which a browser asks for when a page names no icon).
const icon = fs.readFileSync(iconSvg, 'utf8').replace(/<!--[\s\S]*?-->/g, '').replace(/>\s+</g, '><').trim();
// Written as a data URL with only what must be escaped escaped (the SVG's quotes turned to
// single ones): about a third the size of encodeURIComponent's.
const iconData = icon.replace(/"/g, "'").replace(/[%#<>\n]/g, (c) => '%' + c.charCodeAt(0).toString(16).toUpperCase().padStart(2, '0'));
const iconLink = `<link rel="icon" type="image/svg+xml" href="data:image/svg+xml,${iconData}">`;

// The page: what its first frame needs is asked for in its head, at once and side by side (the
// app's code, its script and the boot screen's art), and the runtime takes the answers
// (QW.early); the rest of the art and the faces wait for the first frame, so they do not share
// the network with it. The page makes these requests itself rather than preloading: a
// preload's download is not handed to a later request in every engine, nor from a host whose
// answers the browser may not keep, and then came twice; and the page keeps what it downloaded
// for the worker, which some engines' caches do not hand it.
const early = ['quillo.wasm', 'quillo.js', 'art-boot.json']
  .map((rel) => `${JSON.stringify(rel)}: fetch(${JSON.stringify(names[rel])}, { credentials: 'same-origin' })`)
  .join(', ');
const preload = `<script>
  var QUILLO_EARLY = { ${early} };
  // Answered by the runtime once it runs: a failure is said then, not as an unhandled one now.
  for (var f in QUILLO_EARLY) QUILLO_EARLY[f].catch(function () {});
</script>`;
// The app's script runs from the page's request for it; a copy of the answer is left for the
// runtime to hand to the worker.
const app = `<script>
  (function () {
    var asked = QUILLO_EARLY['quillo.js'];
    QUILLO_EARLY['quillo.js'] = asked.then(function (r) { return r.clone(); });
    QUILLO_EARLY['quillo.js'].catch(function () {});
    asked.then(function (r) {
      if (!r.ok) throw new Error(r.status);
      return r.text();
    }).then(function (code) {
      var s = document.createElement('script');
      s.textContent = code;
      document.body.appendChild(s);
    }).catch(function () { quilloLoadFailed('quillo.js'); });
  })();
</script>`;
let page = fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8');
page = page.replace('<!--ICON-->', iconLink)
           .replace('<!--PRELOAD-->', preload)
           .replace('<!--FILES-->', `<script>var QUILLO_FILES = ${JSON.stringify(names)};</script>`)
           .replace('<!--APP-->', app);
fs.writeFileSync(path.join(webDir, 'index.html'), page);
hashes['index.html'] = hashes['./'] = sha256(Buffer.from(page));

// The worker: the release's files, and a version that changes whenever any of them does; and the
// page itself, which the page cannot hand it and its install so need not download again.
const files = Object.keys(hashes).sort().reduce((o, k) => { o[k] = hashes[k]; return o; }, {});
const version = sha256(JSON.stringify(files)).slice(0, 16);
const worker = fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8')
  .replace(/\/\*RELEASE\*\/[\s\S]*?\/\*END\*\//, () => `/*RELEASE*/${JSON.stringify({ version, files, page })}/*END*/`);
fs.writeFileSync(path.join(webDir, 'sw.js'), worker);

// Everything else goes: the site is the page, the worker, the release's files, the whole faces,
// and the compressed copies of those.
const site = new Set(['index.html', 'sw.js', ...Object.keys(hashes).filter((f) => f !== './'), ...WHOLE_FACES]);
for (const dir of ['.', 'fonts']) {
  const full = path.join(webDir, dir);
  if (!fs.existsSync(full)) continue;
  for (const f of fs.readdirSync(full, { withFileTypes: true })) {
    if (!f.isFile()) continue;
    const rel = dir === '.' ? f.name : dir + '/' + f.name;
    if (!site.has(rel.replace(COMPRESSED, ''))) fs.unlinkSync(path.join(webDir, rel));
  }
}
