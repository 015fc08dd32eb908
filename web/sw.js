// The web app's service worker: keeps one whole release of the page so the app starts and runs
// with no network, or a hanging or lying one, after the first visit.
// - A release is its list of files with their SHA-256 (written in by the build). It is kept in a
//   cache of its own, filled completely and every file checked before it replaces the release
//   before it: files of two builds are never mixed, and a response that does not match (a
//   captive portal's page, an error, a cut-short file) is never kept.
// - The release's files are answered from that cache at once, whatever the query string, and
//   the network is not asked; a new release arrives as a new worker, checked by the browser on
//   each visit, and is used from the next start.
// - Other addresses (the maker's server, ads, anything not in the release) are not touched.
'use strict';
const RELEASE = /*RELEASE*/{ "version": "unstamped", "files": {} }/*END*/;
const PREFIX = 'quillo-';
const CACHE = PREFIX + RELEASE.version;

// The release's files by path, each with its hash.
const scope = new URL(self.registration.scope);
const byPath = new Map(Object.keys(RELEASE.files).map((f) => [new URL(f, scope).pathname, RELEASE.files[f]]));

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// One file of the release as the network gives it, if it is the file the build made. The
// browser's own cache may answer (the page has just loaded these files): nothing is fetched twice.
async function fetchChecked(path, hash) {
  const res = await fetch(path, { credentials: 'same-origin' });
  if (!res.ok) throw new Error(`${path}: ${res.status}`);
  const body = await res.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', body)) !== hash) throw new Error(`${path}: not this release's file`);
  const headers = new Headers();
  const type = res.headers.get('Content-Type');
  if (type) headers.set('Content-Type', type);
  return new Response(body, { status: 200, headers });
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // Each content is fetched once, under its first path ('/' before '/index.html').
    const paths = new Map();
    for (const [path, hash] of byPath) paths.set(hash, (paths.get(hash) || []).concat(path));
    const responses = await Promise.all(Array.from(paths, ([hash, [first, ...others]]) =>
      fetchChecked(first, hash).then((r) => [[first, ...others], r])));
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

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const req = event.request;
  const url = new URL(req.url);
  if (req.method !== 'GET' || url.origin !== self.location.origin || !byPath.has(url.pathname)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(url.pathname);
    return hit || fetch(req);
  })());
});
