// The saved games of the page: kept one by one in the browser's IndexedDB (database "bolaro",
// store "saves", a file's name its key and its bytes its value), copied into the game's
// directory /saves before the game starts, and stored again file by file after each write of
// the game (Module.page.persist, called from platform/files.cpp), so that a file another tab
// added is never removed. Also the downloads (one file, or all of them as a .zip made with
// fflate) and the uploads, each checked by the game's own rules before it is stored
// (src/web_exports.h). Used by app.js (Bolaro.offer by the other panels too); calls texts.js and the game's exported functions.
"use strict";
window.Bolaro = window.Bolaro || {};
(() => {
  const kDir = "/saves";
  const kSaveBytes = 159040;           // 112 records of 1420 bytes, the size of every saved game
  const kMostArchiveBytes = 64 << 20;  // an upload larger than this is no archive of saves
  const say = (...a) => Bolaro.say(...a);

  // name -> the bytes the store holds, as far as this tab knows: what the listing shows and
  // what a failed store puts back.
  const stored = new Map();
  const channel = "BroadcastChannel" in window ? new BroadcastChannel("bolaro-saves") : null;
  let database = null;

  function openStore() {
    if (database) return Promise.resolve(database);
    return new Promise((resolve, reject) => {
      const request = indexedDB.open("bolaro", 1);
      request.onupgradeneeded = () => request.result.createObjectStore("saves");
      request.onsuccess = () => { database = request.result; resolve(database); };
      request.onerror = () => reject(request.error);
    });
  }

  // One transaction on the store; resolves when it is committed.
  async function transact(mode, work) {
    const db = await openStore();
    return new Promise((resolve, reject) => {
      let result;
      const tx = db.transaction("saves", mode);
      tx.oncomplete = () => resolve(result);
      tx.onerror = tx.onabort = () => reject(tx.error || new DOMException("aborted", "AbortError"));
      try {
        result = work(tx.objectStore("saves"));
      } catch (error) {
        try { tx.abort(); } catch { /* already ended */ }
        reject(error);
      }
    });
  }

  // The saves of the page's earlier builds, in Emscripten's IDBFS database "/saves" (store
  // "FILE_DATA", keys "/saves/NAME.210", values { contents }), are copied once into the store,
  // never over a file of the same name; the old database is left as it was.
  const kOldDatabase = "/saves";
  async function bringEarlierSaves() {
    if (localStorage.getItem("bolaro-earlier-saves") || !indexedDB.databases) return;
    if (!(await indexedDB.databases()).some((d) => d.name === kOldDatabase)) {
      localStorage.setItem("bolaro-earlier-saves", "none");
      return;
    }
    const old = await new Promise((resolve, reject) => {
      const request = indexedDB.open(kOldDatabase);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const found = [];
    if (old.objectStoreNames.contains("FILE_DATA")) {
      await new Promise((resolve) => {
        const tx = old.transaction("FILE_DATA", "readonly");
        tx.objectStore("FILE_DATA").openCursor().onsuccess = (event) => {
          const cursor = event.target.result;
          if (!cursor) return;
          const name = String(cursor.key).split("/").pop();
          if (/\.210$/i.test(name) && cursor.value?.contents) found.push([name, new Uint8Array(cursor.value.contents)]);
          cursor.continue();
        };
        tx.oncomplete = tx.onerror = tx.onabort = resolve;
      });
    }
    old.close();
    const have = new Set(await transact("readonly", (store) => {
      const keys = [];
      store.getAllKeys().onsuccess = (event) => keys.push(...event.target.result);
      return keys;
    }));
    for (const [name, bytes] of found) if (!have.has(name)) await putFile(name, bytes);
    localStorage.setItem("bolaro-earlier-saves", "copied");
  }

  async function readAll() {
    try { await bringEarlierSaves(); } catch (error) { console.warn("the earlier saves were not copied:", error); }
    const entries = await transact("readonly", (store) => {
      const out = [];
      store.openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) return;
        out.push([String(cursor.key), new Uint8Array(cursor.value)]);
        cursor.continue();
      };
      return out;
    });
    stored.clear();
    for (const [name, bytes] of entries) if (kept(name)) stored.set(name, bytes);
  }

  const putFile = (name, bytes) => transact("readwrite", (store) => { store.put(bytes, name); });
  const deleteFile = (name) => transact("readwrite", (store) => { store.delete(name); });

  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // ----- the game's directory

  function gameFs() { return window.Module && Module.FS; }

  // The files of the game's directory the store keeps: saved games, their history books (and a
  // damaged book set aside), and the league edited in the page (league/). A temporary
  // ("NAME.210.PID.XXXXXX") is never kept.
  const kKept = /^([^/]+\.(210|his|his\.bad\d*)|league\/[^/]+\.(blr|csv))$/i;
  const kept = (name) => kKept.test(name);
  const isSavedGame = (name) => /\.210$/i.test(name);
  const kSubdirectories = ["league"];

  // The stored files into the game's directory, before the game starts.
  function fillGameDirectory() {
    const FS = gameFs();
    try { FS.mkdir(kDir); } catch { /* there */ }
    for (const sub of kSubdirectories) if ([...stored.keys()].some((n) => n.startsWith(sub + "/")))
      try { FS.mkdir(kDir + "/" + sub); } catch { /* there */ }
    for (const [name, bytes] of stored) FS.writeFile(kDir + "/" + name, bytes);
  }

  // The kept files of the game's directory now.
  function gameFiles() {
    const FS = gameFs(), out = new Map();
    let names = [];
    try { names = FS.readdir(kDir); } catch { return out; }
    for (const sub of kSubdirectories)
      try { names.push(...FS.readdir(kDir + "/" + sub).map((n) => sub + "/" + n)); } catch { /* none */ }
    for (const name of names) {
      if (!kept(name)) continue;
      try { out.set(name, FS.readFile(kDir + "/" + name)); } catch { /* gone */ }
    }
    return out;
  }

  let firstSave = true;
  // After the game wrote path: the files of its directory that differ from the store are
  // stored, the ones it removed are deleted; nothing else is touched. False when the browser
  // refused: what the store holds is put back in the game's directory, so the game's disk
  // error box is the truth and the listing shows only what is kept.
  async function persist(path) {
    if (firstSave) { firstSave = false; askToKeep(); }
    if (/\.210$/i.test(path || "")) Bolaro.gameStarted?.();  // a saved game: a game in progress
    const now = gameFiles();
    let ok = true;
    for (const [name, bytes] of now) {
      if (sameBytes(stored.get(name), bytes)) continue;
      try {
        await putFile(name, bytes);
        stored.set(name, bytes);
        channel?.postMessage({ saved: name });
      } catch (error) {
        ok = false;
        Bolaro.message(say("storeFailed", name, error?.name || error));
        putBack(name);
      }
    }
    for (const name of [...stored.keys()]) {
      if (now.has(name)) continue;
      try {
        await deleteFile(name);
        stored.delete(name);
        channel?.postMessage({ deleted: name });
      } catch { ok = false; }
    }
    list();
    return ok;
  }

  function putBack(name) {
    const FS = gameFs();
    try {
      if (stored.has(name)) FS.writeFile(kDir + "/" + name, stored.get(name));
      else FS.unlink(kDir + "/" + name);
    } catch { /* nothing there */ }
  }

  // The browser is asked once, at the first save, to keep the site's storage.
  async function askToKeep() {
    const note = document.getElementById("keep-note");
    if (!navigator.storage?.persist) return;
    try {
      const granted = (await navigator.storage.persisted()) || (await navigator.storage.persist());
      note.textContent = say(granted ? "keepGranted" : "keepRefused");
    } catch { note.textContent = say("keepRefused"); }
  }

  // Another tab stored or deleted a file: the listing, and the game's directory when this tab
  // holds the game, follow.
  channel?.addEventListener("message", async (event) => {
    const { saved, deleted } = event.data || {};
    const name = saved || deleted;
    if (!name || !/\.210$/i.test(name)) return;
    try { await readAll(); } catch { return; }
    // The game's directory gets every stored file it lacks (not only this one, should a message
    // have been missed), so the next sync of this tab finds nothing to delete that it did not.
    if (Bolaro.holdsGame?.() && gameFs()) {
      const here = gameFiles();
      for (const [kept, bytes] of stored) if (!here.has(kept) || kept === saved) gameFs().writeFile(kDir + "/" + kept, bytes);
      if (deleted && !stored.has(deleted)) try { gameFs().unlink(kDir + "/" + deleted); } catch { /* gone */ }
    }
    list();
  });

  // ----- the listing, downloads

  function list() {
    const select = document.getElementById("saves");
    const chosen = select.value;
    const names = [...stored.keys()].filter(isSavedGame).sort();
    select.replaceChildren(...(names.length ? names.map((n) => new Option(n, n)) : [new Option(say("noSaves"), "")]));
    if (names.includes(chosen)) select.value = chosen;
    document.getElementById("download").disabled = names.length === 0;
    document.getElementById("download-all").disabled = names.length === 0;
  }

  // A file offered to the player for download (the saves here, the league editor's and the
  // history panel's files too, through Bolaro.offer).
  function offer(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  function downloadOne() {
    const name = document.getElementById("saves").value;
    if (stored.has(name)) offer(new Blob([stored.get(name)], { type: "application/octet-stream" }), name);
  }

  function downloadAll() {
    const files = {};
    for (const [name, bytes] of stored) if (isSavedGame(name)) files[name] = [bytes, { level: 6 }];
    if (Object.keys(files).length === 0) return;
    offer(new Blob([fflate.zipSync(files)], { type: "application/zip" }), "bolaro-saves.zip");
  }

  // ----- uploads

  // The game's rules on one file's name and size: the name it is kept under, or the message
  // that refuses it; then the load check of its bytes.
  // The game's exported functions are called directly (Module.ccall would wait for the game's
  // own wait to end): the bytes go into the game's memory and its answer is read back.
  function callGame(functionName, bytes, ...more) {
    const at = Module._malloc(bytes.length + 1);
    try {
      Module.HEAPU8.set(bytes, at);
      Module.HEAPU8[at + bytes.length] = 0;
      const answer = Module[functionName](at, ...more), heap = Module.HEAPU8;
      let end = answer;
      while (heap[end]) ++end;
      return new TextDecoder().decode(heap.subarray(answer, end));
    } finally {
      Module._free(at);
    }
  }

  function checkName(name, size) {
    const answer = callGame("_bolaroSaveFileName", new TextEncoder().encode(name));
    const refusals = { 1: "notSaveFile", 2: "outsideCodePage", 3: "notPlain" };
    if (answer[0] !== "0") return { refused: say(refusals[answer[0]], name) };
    if (size !== kSaveBytes) return { refused: say("wrongSize", name, size, kSaveBytes) };
    return { keptAs: answer.slice(1) };
  }

  function checkBytes(name, bytes) {
    const fault = callGame("_bolaroSaveFault", bytes, bytes.length);
    return fault ? say("fault", name, fault) : null;
  }

  // A checked file into the store (and the game's directory when this tab holds the game),
  // asking before it replaces a different file of the same name.
  async function keep(name, keptAs, bytes) {
    if (sameBytes(stored.get(keptAs), bytes)) return say("sameBytes", keptAs);
    if (stored.has(keptAs) && !window.confirm(say("replace", keptAs))) return say("kept", keptAs);
    try {
      await putFile(keptAs, bytes);
    } catch (error) {
      return say("storeFailed", keptAs, error?.name || error);
    }
    stored.set(keptAs, bytes);
    if (Bolaro.holdsGame?.() && gameFs()) gameFs().writeFile(kDir + "/" + keptAs, bytes);
    channel?.postMessage({ saved: keptAs });
    return keptAs === name ? say("uploaded", name) : say("uploadedAs", name, keptAs);
  }

  async function uploadArchive(file) {
    const said = [];
    let entries;
    try {
      if (file.size > kMostArchiveBytes) throw new Error(String(file.size) + " bytes");
      // Only entries of a saved game's size are inflated; the others are refused by their size.
      const sizes = new Map();
      entries = fflate.unzipSync(new Uint8Array(await file.arrayBuffer()), {
        filter: (f) => { sizes.set(f.name, f.originalSize); return f.originalSize === kSaveBytes && !f.name.endsWith("/"); },
      });
      for (const [path, size] of sizes) {
        if (path.endsWith("/") || /(^|\/)(__MACOSX|\.)/.test(path)) continue;  // folders, a Mac's extras
        const name = path.split("/").pop();
        if (!(path in entries)) {
          said.push(/\.210$/i.test(name) ? say("wrongSize", name, size, kSaveBytes) : say("notSaveFile", name));
        }
      }
    } catch (error) {
      return [say("notArchive", file.name, error?.message || error)];
    }
    const base = (path) => path.split("/").pop();
    const names = Object.keys(entries).sort((a, b) => (base(a) < base(b) ? -1 : base(a) > base(b) ? 1 : 0));
    if (names.length === 0 && said.length === 0) return [say("emptyArchive", file.name)];
    for (const path of names) {
      const name = path.split("/").pop(), bytes = entries[path];
      const named = checkName(name, bytes.length);
      said.push(named.refused || checkBytes(name, bytes) || (await keep(name, named.keptAs, bytes)));
    }
    return said;
  }

  async function upload(file) {
    if (!Bolaro.runtimeReady) return [say("notReady")];
    if (/\.zip$/i.test(file.name)) return uploadArchive(file);
    const named = checkName(file.name, file.size);  // an oversized file is never read
    if (named.refused) return [named.refused];
    const bytes = new Uint8Array(await file.arrayBuffer());
    return [checkBytes(file.name, bytes) || (await keep(file.name, named.keptAs, bytes))];
  }

  function wire() {
    document.getElementById("download").addEventListener("click", downloadOne);
    document.getElementById("download-all").addEventListener("click", downloadAll);
    document.getElementById("upload").addEventListener("change", async (event) => {
      const files = [...event.target.files];
      event.target.value = "";
      const said = [];
      for (const file of files) said.push(...(await upload(file)));
      Bolaro.message(said.join("\n"));
      list();
      Bolaro.refocus?.();
    });
  }

  Bolaro.offer = offer;
  Bolaro.saves = { readAll, fillGameDirectory, persist, list, wire, dir: kDir };
})();
