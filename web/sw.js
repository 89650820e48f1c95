// The page's service worker: the files a game needs are kept in a cache named after the build
// (make web writes the build's digest in place of the marker below), so after the first visit
// the page starts without the network, and a new build replaces the old files at once.
"use strict";
const kBuild = "@BUILD@";
const kCache = "bolaro-" + kBuild;
const kFiles = ["./", "index.html", "style.css", "texts.js", "fflate.js", "saves.js", "app.js", "bolaro.js",
                "bolaro.wasm", "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png",
                "bolaro_keys.js", "game_keys.js", "reader.js", "league_editor.js", "league_editor.css",
                "history.js", "history.css"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("bolaro-") && name !== kCache) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page's own files from the cache (its options do not matter); anything else, the guide
// among them, from the network, and from the cache when a copy is there and the network is not.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    const kept = await cache.match(request, { ignoreSearch: true }) ||
                 (request.mode === "navigate" && new URL(request.url).pathname.endsWith("/") ? await cache.match("index.html") : undefined);
    if (kept) return kept;
    try {
      const answer = await fetch(request);
      if (answer.ok && new URL(request.url).pathname.includes("/guide/")) cache.put(request, answer.clone());
      return answer;
    } catch (error) {
      return (await cache.match(request)) || Response.error();
    }
  })());
});
