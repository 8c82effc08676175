// Keeps the whole site for offline play. A build writes its file list and version into this file
// (scripts/web/stamp-service-worker.sh), so a new build is a new worker: the browser installs it
// beside the running one while the game is open, and it takes over at the next launch, once every
// tab of the old version has closed. Until then the old version's files are served whole, so a
// page never mixes two builds.
'use strict';

const VERSION = '@VERSION@';
const CACHE = 'voltrane-' + VERSION;
const FILES = [
@FILES@
];

let opened = null;
function keptFiles() {
  opened = opened || caches.open(CACHE).catch((error) => {
    opened = null;
    throw error;
  });
  return opened;
}

self.addEventListener('install', (event) => {
  // 'no-cache' asks the server whether each file changed: the files this visit just downloaded
  // come back as 304s from the browser's own cache rather than a second download.
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })))),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('voltrane-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The page's "Restart now": this version takes over at once instead of at the next launch.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's query options (?lang=German) choose the game's, not another file.
  const navigation = request.mode === 'navigate';
  // One lookup in this version's cache, opened once per start of the worker: an offline start asks
  // for every file at once.
  event.respondWith(
    keptFiles()
      .then((cache) => cache.match(navigation ? './' : request, { ignoreSearch: navigation }))
      .catch(() => undefined)
      .then((kept) => kept || fetch(request)),
  );
});
