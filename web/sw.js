// Keeps the page's files so the game starts and plays without a network. The cache is named
// after a digest of the build (written in when the page is built), so a new build is fetched
// whole once and the old copy dropped.
'use strict';
const CACHE = 'quillfall-@QF_WEB_VERSION@';
const FILES = ['./', 'index.html', 'quillfall.js', 'quillfall.wasm', 'quillfall.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('quillfall-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The kept copy first: the files of one build never change. Anything else goes to the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
