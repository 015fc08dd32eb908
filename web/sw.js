// The web app's service worker: keeps one whole release of the page so the app starts and runs
// with no network, or a hanging or lying one, after the first visit.
// - A release is its list of files with their SHA-256 (written in by the build). It is kept in a
//   cache of its own, filled completely and every file checked before it replaces the release
//   before it: files of two builds are never mixed, and a response that does not match (a
//   captive portal's page, an error, a cut-short file) is never kept.
// - The release's files are answered from that cache at once, whatever the query string, and
//   the network is not asked; a new release arrives as a new worker, checked by the browser on
//   each visit, and is used from the next start.
// - A page of an earlier release may still be open when a new one arrives: its files (named
//   after their content) are answered from its own release's cache, which is kept until no page
//   that may run it is open.
// - Other addresses (the maker's server, ads, anything not in a release) are not touched.
// - The install downloads nothing the page has: the page hands over the files it downloaded
//   (QW.handOver), the browser's cache may hold others, and the page itself is written in here.
'use strict';
const RELEASE = /*RELEASE*/{ "version": "unstamped", "files": {}, "page": "" }/*END*/;
const PREFIX = 'quillo-';
const CACHE = PREFIX + RELEASE.version;
// Where the page leaves its downloads for the install (QW.HANDOVER in boot.js).
const HANDOVER = 'quillo.handover';
// A release's file named after its content (name.<16 hex digits>.ext): one of this release or of
// an earlier one whose page is still open.
const HASHED_NAME = /\.[0-9a-f]{16}\.[a-z0-9]+$/;

// The release's files by path, each with its hash.
const scope = new URL(self.registration.scope);
const byPath = new Map(Object.keys(RELEASE.files).map((f) => [new URL(f, scope).pathname, RELEASE.files[f]]));

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

const pagePaths = new Set(['./', 'index.html'].map((f) => new URL(f, scope).pathname));

// One file of the release, if it is the file the build made: the page written in here, what
// the page handed over, the browser's cache (the page has just loaded these files), and only
// then the network.
async function fetchChecked(path, hash, handover) {
  const sources = [
    () => (pagePaths.has(path) ? new Response(RELEASE.page, { headers: { 'Content-Type': 'text/html; charset=utf-8' } }) : null),
    () => handover.match(path),
    () => fetch(path, { credentials: 'same-origin', cache: 'force-cache' }),
    () => fetch(path, { credentials: 'same-origin', cache: 'no-cache' })
  ];
  let why = 'not this release\'s file';
  for (const source of sources) {
    const res = await source();
    if (!res) continue;
    if (!res.ok) { why = String(res.status); continue; }
    const body = await res.arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', body)) !== hash) continue;
    const headers = new Headers();
    const type = res.headers.get('Content-Type');
    if (type) headers.set('Content-Type', type);
    return new Response(body, { status: 200, headers });
  }
  throw new Error(`${path}: ${why}`);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // Each content is fetched once, under its first path ('/' before '/index.html').
    const paths = new Map();
    for (const [path, hash] of byPath) paths.set(hash, (paths.get(hash) || []).concat(path));
    const handover = await caches.open(HANDOVER);
    const responses = await Promise.all(Array.from(paths, ([hash, [first, ...others]]) =>
      fetchChecked(first, hash, handover).then((r) => [[first, ...others], r])))
      .finally(() => caches.delete(HANDOVER));
    // Only a release that arrived whole is written, and only then may it take over.
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(responses.map(([all, r]) => Promise.all(all.map((path) => cache.put(path, r.clone())))));
    } catch (err) {
      await caches.delete(CACHE);
      throw err;
    }
    await self.skipWaiting();
  })());
});

// The release each open page runs, as far as this worker has seen: the pages it started, and the
// pages that asked for a file only an earlier release holds. The browser may stop the worker and
// this goes with it: a page not known here may run any release.
const pageRelease = new Map();  // client id -> cache name

// Drops every earlier release no open page may run.
let dropping = null;
function dropUnused() {
  dropping = dropping || (async () => {
    const open = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
    for (const id of pageRelease.keys()) if (!open.some((c) => c.id === id)) pageRelease.delete(id);
    if (open.some((c) => !pageRelease.has(c.id))) return;
    const used = new Set([CACHE, ...pageRelease.values()]);
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && !used.has(name)) await caches.delete(name);
    }
  })().finally(() => { dropping = null; });
  return dropping;
}

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    await self.clients.claim();
    await dropUnused();
  })());
});

// A file an earlier release kept, and the release's cache.
async function earlierFile(path) {
  for (const name of await caches.keys()) {
    if (!name.startsWith(PREFIX) || name === CACHE) continue;
    const hit = await (await caches.open(name)).match(path);
    if (hit) return [hit, name];
  }
  return [null, null];
}

self.addEventListener('fetch', (event) => {
  const req = event.request;
  const url = new URL(req.url);
  const ours = byPath.has(url.pathname);
  if (req.method !== 'GET' || url.origin !== self.location.origin || !(ours || HASHED_NAME.test(url.pathname))) return;
  // A start runs this release; an earlier one may have no page left.
  if (req.mode === 'navigate' && event.resultingClientId) pageRelease.set(event.resultingClientId, CACHE);
  if (ours) event.waitUntil(dropUnused());
  event.respondWith((async () => {
    if (ours) {
      const hit = await (await caches.open(CACHE)).match(url.pathname);
      if (hit) return hit;
    }
    const [hit, release] = await earlierFile(url.pathname);
    if (hit && event.clientId) pageRelease.set(event.clientId, release);
    return hit || fetch(req);
  })());
});
