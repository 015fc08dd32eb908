// The web app's service worker: keeps every file of the page so the app starts and runs with no
// network after the first visit. The page's own files are asked of the network first (so an
// update arrives with the next visit, all files together) and taken from the cache when the
// network is down. Other addresses (the maker's server, ads) are not touched: offline they fail
// as they do on a phone without a network.
'use strict';
const CACHE = 'quillo-app';
const FILES = ['./', 'index.html', 'quillo.js', 'quillo.wasm', 'art.json', 'fonts/DejaVuSans-latin.woff2',
               'fonts/DejaVuSans-Bold-latin.woff2', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const req = event.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(req).then((res) => {
      if (res.ok) {
        const copy = res.clone();
        caches.open(CACHE).then((cache) => cache.put(req, copy));
      }
      return res;
    }).catch(() => caches.match(req, { ignoreSearch: true }).then((hit) => hit || Promise.reject(new Error('offline'))))
  );
});
