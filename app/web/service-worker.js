// The game with no network: at its first load the page's files go into a cache of their own
// build, and from then on the page and its files come from there (tools/web/publish.py fills in
// the build's name and files). Every file but the page is named after its content, so a cache
// holds one build whole. A new build's worker fills its own cache beside the old one (all or
// nothing), waits until no page of the old build is open, then takes over and deletes the old
// cache: a page never mixes files of two builds.
"use strict";

const BUILD = "@SOLEMILL_BUILD@";
const PAGE = "@SOLEMILL_PAGE@";
const PRECACHE = @SOLEMILL_PRECACHE@;
const PREFIX = "solemill " + self.registration.scope + " ";
const CACHE = PREFIX + BUILD;
const HASHED = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(PRECACHE)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith(PREFIX) && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

function fromCache(request) {
  return caches.open(CACHE).then((cache) => cache.match(request).then((kept) => {
    if (kept) return kept;
    // A file kept for later (the fallback font) joins the cache the first time it is fetched.
    return fetch(request).then((response) => {
      if (response.ok) cache.put(request, response.clone());
      return response;
    });
  }));
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const inScope = url.pathname.slice(scope.pathname.length);
  if (request.mode === "navigate" && (inScope === "" || inScope === "index.html")) {
    event.respondWith(caches.open(CACHE).then((cache) => cache.match(PAGE))
      .then((kept) => kept || fetch(request)));
  } else if (HASHED.test(url.pathname)) {
    event.respondWith(fromCache(request));
  }
});
