// Keeps the site's files so that the game plays offline after the first
// visit. The build writes the list of files and a version drawn from their
// contents; a new version replaces the old cache.
//
// Every file is fetched from the server itself, never from the browser's
// HTTP cache, so that a new version's cache never holds an old file (an old
// page.css, or a .wasm of another build than its kestomar-core.js). Only
// this site's own caches, the ones whose names start with the prefix, are
// ever deleted: another app of the same origin keeps its own.
//
// The kill switch: a site that no longer wants the worker serves this file
// with `retired` set to true (see docs/web.md). Browsers look for a new
// sw.js at every visit; the retired worker deletes the site's caches,
// unregisters itself and reloads the open pages from the network.
const retired = false;
const prefix = 'kestomar-';
const version = '@VERSION@';
const files = [@FILES@];

self.addEventListener('install', (event) => {
  if (retired) {
    event.waitUntil(self.skipWaiting());
    return;
  }
  event.waitUntil(
    caches.open(version)
      .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

function deleteOwnCaches(keep) {
  return caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith(prefix) && name !== keep).map((name) => caches.delete(name))));
}

self.addEventListener('activate', (event) => {
  if (retired) {
    event.waitUntil(
      deleteOwnCaches(null)
        .then(() => self.registration.unregister())
        .then(() => self.clients.matchAll({ type: 'window' }))
        .then((pages) => Promise.all(pages.map((page) => page.navigate(page.url).catch(() => {})))),
    );
    return;
  }
  event.waitUntil(deleteOwnCaches(version).then(() => self.clients.claim()));
});

// The cached file when there is one, the network otherwise.
self.addEventListener('fetch', (event) => {
  if (retired || event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  event.respondWith(
    caches.open(version).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))),
  );
});
