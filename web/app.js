// The page around the game: starts the game (bolaro.js, bolaro.wasm) once this tab holds it,
// shows its screen row by row, takes its keys from the keyboard, the phone's keyboard (through
// an off-screen text input), paste and the row of key buttons, fits the 80 x 25 grid to the
// window, and keeps one game per browser. Module.page here is the page's side of the web
// presenter (the list of calls is at the top of src/platform/web_presenter.cpp). Other page
// scripts hook in through Bolaro.onRow (a row of the screen changed) and the #panels section.
// Calls texts.js and saves.js.
"use strict";
window.Bolaro = window.Bolaro || {};
(() => {
  const $ = (id) => document.getElementById(id);
  const say = Bolaro.say;
  const screen = $("screen"), typing = $("typing"), message = $("message");
  Bolaro.message = (text) => { message.textContent = text; };

  // ----- the page's words in its language
  document.documentElement.lang = Bolaro.language;
  for (const element of document.querySelectorAll("[data-text]")) element.textContent = say(element.dataset.text);
  $("how-to-text").innerHTML = say("howToText");
  $("keys").setAttribute("aria-label", say("keys"));
  screen.textContent = say("loading");

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    screen.textContent = say("noWasm");
    return;
  }

  // ----- page options: the game's own (?seed=21&speed=4&M&cp860&lang=en), set by the selectors too
  // The options the game passes on come from its own command line (game_keys.js).
  const options = new URLSearchParams(location.search);
  const args = gameArguments(location.search);
  window.bolaroLeague?.addArguments(args, options);  // ?league: the league edited in the page

  function optionSelector(select, name, fallback) {
    const value = options.get(name) || fallback;
    if (![...select.options].some((o) => o.value === value)) select.add(new Option(value, value));
    select.value = value;
    select.addEventListener("change", () => {
      if (select.value === fallback) options.delete(name); else options.set(name, select.value);
      const query = options.toString().replace(/=(?=&|$)/g, "");  // "M" and "cp860" stay bare
      location.search = query ? "?" + query : "";
    });
  }
  optionSelector($("language"), "lang", "pt");
  optionSelector($("speed"), "speed", "1");

  // ----- keys: "<modifier bits><browser key name>" for the game to take (platform/web_keys.cpp)
  const keys = [];
  let wake = null;      // the running wait, when a key press ends it
  let audio = null;     // the bell's Web Audio context, made at the first key press
  let latched = 0;      // the button row's Shift (1), Ctrl (2) and Alt (4), for the next key
  let pendingPrefix = false;  // Ctrl+F was typed: the next character belongs to the game

  const functionKey = /^F([1-9]|10)$/;

  function isGameKey(key, modifiers) {
    if (gameTakesKey(key)) return true;  // the game's own key table (game_keys.js)
    if ([...key].length !== 1) return false;
    const ctrl = modifiers & 2, alt = modifiers & 4;
    if (ctrl && !alt) return key === "f" || key === "F" || pendingPrefix;
    return true;  // a character typed, AltGr (Ctrl and Alt) included
  }

  function startAudio() {
    if (audio === null && (window.AudioContext || window.webkitAudioContext))
      audio = new (window.AudioContext || window.webkitAudioContext)();
  }

  function push(key, modifiers) {
    keys.push(String(modifiers) + key);
    if (wake) { const w = wake; wake = null; w(); }
  }

  function releaseLatches() {
    latched = 0;
    for (const b of document.querySelectorAll("[data-modifier]")) b.setAttribute("aria-pressed", "false");
    labelKeys();
  }

  // Text that arrives as text (the phone's keyboard, an input method, a compose key, paste)
  // is typed as its characters; the game applies the code page rule of typed letters.
  const kMostTyped = 80;
  function typeText(text) {
    startAudio();
    let n = 0;
    for (const ch of text) {
      if (ch < " " || ch === "\u007f") continue;
      if (++n > kMostTyped) break;
      push(ch, 0);
    }
  }

  const otherField = (t) => (t instanceof HTMLSelectElement || t instanceof HTMLTextAreaElement ||
                             (t instanceof HTMLInputElement && t !== typing) || t?.isContentEditable);

  document.addEventListener("keydown", (event) => {
    const t = event.target;
    if (otherField(t)) return;
    // Enter and space on a focused control (a link, a button outside the key row) are its own.
    if ((event.key === "Enter" || event.key === " ") && t instanceof Element && t.closest("a, summary, button:not(#keys button)")) return;
    if (event.isComposing || event.keyCode === 229 || event.metaKey) return;
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | latched;
    if (!isGameKey(event.key, modifiers)) return;
    event.preventDefault();
    startAudio();
    pendingPrefix = (modifiers & 2) !== 0 && (event.key === "f" || event.key === "F");
    if (latched) releaseLatches();
    push(event.key, modifiers);
  });

  typing.addEventListener("beforeinput", (event) => {
    const kind = event.inputType || "";
    if (kind === "insertCompositionText") return;  // an input method at work: taken at its end
    if (kind === "insertLineBreak" || kind === "insertParagraph") { event.preventDefault(); push("Enter", 0); return; }
    if (kind.startsWith("insert")) {
      event.preventDefault();
      typeText(event.data ?? event.dataTransfer?.getData("text/plain") ?? "");
      return;
    }
    if (kind === "deleteContentBackward") { event.preventDefault(); push("Backspace", 0); }
  });
  const takeTyped = () => { if (typing.value) { typeText(typing.value); typing.value = ""; } };
  typing.addEventListener("compositionend", takeTyped);
  typing.addEventListener("input", (event) => { if (!event.isComposing) takeTyped(); });
  document.addEventListener("paste", (event) => {
    if (otherField(event.target)) return;
    event.preventDefault();
    typeText(event.clipboardData?.getData("text/plain") || "");
  });
  // A tap on the screen raises the phone's keyboard.
  $("stage").addEventListener("click", () => typing.focus({ preventScroll: true }));
  Bolaro.refocus = () => typing.focus({ preventScroll: true });

  // The key row: what phone keyboards lack. data-key is the script token of the key a button
  // sends now, the latched modifiers included ("S-F1").
  // Each button's browser key is the one the game's key table gives its token.
  const softKeys = [["Esc", "Esc"], ["Tab", "Tab"], ["Bksp", "⌫"], ["Enter", "Enter"],
                    ["Left", "←"], ["Up", "↑"], ["Down", "↓"], ["Right", "→"]];
  for (let n = 1; n <= 10; ++n) softKeys.push(["F" + n, "F" + n]);
  const browserKeyOf = (token) => BOLARO_KEYS.find((k) => k.token === token && k.modifiers === 0).key;
  const bar = $("keys");
  const firstModifier = bar.querySelector("[data-modifier]");
  for (const [token, label] of softKeys) {
    const key = browserKeyOf(token);
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = label;
    b.dataset.token = token;
    b.dataset.browserKey = key;
    b.className = functionKey.test(key) ? "fkey" : "named";
    if (label !== token) b.setAttribute("aria-label", token);
    bar.insertBefore(b, firstModifier);
  }
  function labelKeys() {
    const prefix = { 1: "S-", 2: "C-", 4: "A-" }[latched] || "";
    for (const b of bar.querySelectorAll("[data-token]")) {
      const token = b.dataset.token;
      b.dataset.key = (/^F/.test(token) || (token === "Tab" && prefix === "S-")) ? prefix + token : token;
    }
  }
  labelKeys();
  // The buttons take no focus, so the phone's keyboard stays up while they are tapped.
  bar.addEventListener("pointerdown", (event) => event.preventDefault());
  bar.addEventListener("mousedown", (event) => event.preventDefault());
  bar.addEventListener("click", (event) => {
    const b = event.target.closest("button");
    if (!b) return;
    startAudio();
    if (b.dataset.modifier) {
      const bit = Number(b.dataset.modifier);
      latched ^= bit;
      b.setAttribute("aria-pressed", latched & bit ? "true" : "false");
      labelKeys();
    } else {
      const modifiers = latched;
      releaseLatches();
      push(b.dataset.browserKey, modifiers);
    }
  });

  function beep() {
    if (audio === null) return;  // browsers sound nothing before the player's first key
    const tone = audio.createOscillator(), gain = audio.createGain();
    tone.type = "square";
    tone.frequency.value = 800;
    gain.gain.value = 0.05;
    tone.connect(gain).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.12);
  }

  // ----- the grid: 80 x 25 cells at the largest whole font size the window holds
  let advance = 0.6;  // a cell's width in em, measured in the screen's font
  function measureFont() {
    const probe = document.createElement("span");
    probe.style.cssText = "position:absolute;visibility:hidden;white-space:pre;font-size:100px;line-height:normal;font-family:inherit";
    probe.textContent = "─".repeat(80);
    screen.appendChild(probe);
    const width = probe.getBoundingClientRect().width;
    probe.remove();
    if (width > 0) advance = width / 8000;
  }
  const lineOf = (size) => Math.round(size * 1.15);

  let fitted = { width: 0, height: 0 };
  function fit() {
    const width = document.documentElement.clientWidth, height = window.innerHeight;
    // A phone's keyboard coming up takes height only: the grid keeps its size (the page
    // scrolls) rather than shrinking to what is left above the keyboard.
    if (document.activeElement === typing && width === fitted.width && height < fitted.height) return;
    fitted = { width, height };
    const side = width > height && height < 600;        // a phone on its side: the keys beside
    const portraitPhone = width < height && width < 600;
    document.body.classList.toggle("side", side);
    $("turn").hidden = !portraitPhone;
    let roomWidth, roomHeight;
    if (side) {
      roomWidth = width - 200;
      roomHeight = height - 4;
    } else {
      roomWidth = width - 4;
      const around = $("top").offsetHeight + bar.offsetHeight + message.offsetHeight + 32;
      roomHeight = portraitPhone ? height : Math.max(height - around, height / 2);
    }
    let size = Math.max(4, Math.floor(roomWidth / (80 * advance)));
    while (size > 4 && (80 * advance * size > roomWidth || 25 * lineOf(size) > roomHeight)) --size;
    screen.style.setProperty("--font", size + "px");
    screen.style.setProperty("--line", lineOf(size) + "px");
    // A row is as wide as its 80 cells at this size: given that width, a changed row is laid
    // out alone, without the screen's width being worked out again from every row.
    const probe = document.createElement("span");
    probe.style.cssText = `position:absolute;visibility:hidden;white-space:pre;font-size:${size}px;font-family:inherit`;
    probe.textContent = "─".repeat(80);
    screen.appendChild(probe);
    screen.style.setProperty("--width", probe.getBoundingClientRect().width + "px");
    probe.remove();
    Bolaro.cell = { font: size, width: +(advance * size).toFixed(2), height: lineOf(size) };
  }
  measureFont();
  fit();
  window.addEventListener("resize", fit);

  // ----- page controls
  const full = $("full-screen");
  if (!document.documentElement.requestFullscreen) full.hidden = true;
  full.addEventListener("click", async () => {
    try {
      if (document.fullscreenElement) { await document.exitFullscreen(); return; }
      await document.documentElement.requestFullscreen();
      await screen.orientation?.lock?.("landscape");
    } catch { /* the browser keeps its window as it is */ }
    Bolaro.refocus();
  });
  // The guide in the page's language when it was built, else the English one.
  const guide = $("guide");
  guide.href = "guide/guide.html";
  if (Bolaro.language === "pt")
    fetch("guide/guia.html", { method: "HEAD" }).then((r) => { if (r.ok) guide.href = "guide/guia.html"; }).catch(() => {});
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("no offline copy:", error));

  // ----- leaving the page: asked while a game is in progress (from its first save on)
  Bolaro.inGame = false;
  Bolaro.gameStarted = () => { if (!stopped) Bolaro.inGame = true; };
  window.addEventListener("beforeunload", (event) => {
    if (!Bolaro.inGame) return;
    event.preventDefault();
    event.returnValue = "";
  });

  // ----- one game per browser: the tab that holds the lock runs it; another offers to take over
  const kLock = "bolaro-game";
  const kTakeOverFlag = "bolaro-take-over";
  const gameChannel = "BroadcastChannel" in window ? new BroadcastChannel("bolaro-game") : null;
  let holds = false;      // this tab runs the game
  let stopping = false;   // another tab asked for the game: stop at the current wait
  let stopped = false;    // this tab's game stopped for another tab
  let releaseLock = null; // ends this tab's hold of the lock
  let current = null;     // the wait running now: { timer, done }
  let resolveReady;
  const ready = new Promise((resolve) => { resolveReady = resolve; });
  Bolaro.holdsGame = () => holds && !stopped;

  // A tab without the game says so on its screen too, where it would otherwise go on saying
  // "A carregar..." (the game draws its rows afresh when this tab takes it over).
  function showAway(text) {
    $("away-text").textContent = text;
    $("away").hidden = false;
    if (!holds) screen.textContent = text;
  }

  async function startGame() {
    holds = true;
    $("away").hidden = true;
    await ready;
    try { await Bolaro.saves.readAll(); } catch (error) { Bolaro.message(say("storeUnreadable", error?.name || error)); }
    Bolaro.saves.fillGameDirectory();
    Bolaro.saves.list();
    // The panels read the game's directory, now that it holds the stored files.
    window.bolaroLeague?.start(Module);
    window.bolaroHistory?.refresh();
    Module.FS.chdir(Bolaro.saves.dir);
    Bolaro.refocus();
    Module.callMain(args);
  }

  function hold() {
    return new Promise((release) => { releaseLock = release; startGame(); });
  }

  function claimGame() {
    if (!navigator.locks) { startGame(); return; }
    navigator.locks.request(kLock, { ifAvailable: true }, (lock) => {
      if (!lock) { showAway(say("elsewhere")); return null; }
      return hold();
    });
  }

  function takeOver() {
    if (stopped) {  // this tab's own game cannot start again: a fresh page takes it
      sessionStorage.setItem(kTakeOverFlag, "1");
      location.reload();
      return;
    }
    showAway(say("takingOver"));
    $("take-over").hidden = true;
    gameChannel?.postMessage({ takeOver: true });
    navigator.locks.request(kLock, () => hold());
  }
  $("take-over").addEventListener("click", takeOver);

  // The game stops where it waits; the lock (and with it the saves) goes to the other tab.
  function finishStop() {
    stopping = false;
    stopped = true;
    Bolaro.inGame = false;
    if (current) { clearTimeout(current.timer); current = null; }
    wake = null;
    Module.page.asking = false;
    screen.classList.add("away");
    $("take-over").hidden = false;
    showAway(say("movedAway"));
    releaseLock?.();
    releaseLock = null;
  }
  gameChannel?.addEventListener("message", (event) => {
    if (!event.data?.takeOver || !holds || stopped) return;
    stopping = true;
    if (current) finishStop();
  });

  // Timers started from a timer's own task are clamped by the browser after a few levels
  // (to 4 ms at least): a short wait starts its timer from a message of its own instead.
  const kClampedBelowMs = 4;
  const hops = [];
  const hopChannel = new MessageChannel();
  hopChannel.port1.onmessage = () => hops.shift()();
  const hop = (work) => { hops.push(work); hopChannel.port2.postMessage(0); };

  // ----- the screen: 25 rows, each a span of its own between newlines. A row the game gives
  // is laid out at the next wait that lasts a frame or more, or at the next frame: the steps
  // of a box's opening a few milliseconds apart cost one layout a frame, not one a step.
  const kFrameMs = 16;
  const rowListeners = [];
  const pendingRows = new Map();  // row -> its HTML, not yet on the page
  let frameAsked = false;
  Bolaro.onRow = (listener) => rowListeners.push(listener);
  // The rows given so far put on the page now (a reader names the keys from the screen shown).
  Bolaro.flushRows = () => flushRows();
  function flushRows() {
    if (pendingRows.size === 0) return;
    if (screen.children.length !== 25) {
      screen.replaceChildren();
      for (let i = 0; i < 25; ++i) {
        if (i > 0) screen.append("\n");
        const element = document.createElement("span");
        element.className = "row";
        screen.append(element);
      }
    }
    for (const [row, html] of pendingRows) {
      screen.children[row].innerHTML = html;
      for (const listener of rowListeners) listener(row, screen.children[row]);
    }
    pendingRows.clear();
  }
  function showRow(row, html) {
    pendingRows.set(row, html);
    if (!frameAsked) {
      frameAsked = true;
      requestAnimationFrame(() => { frameAsked = false; flushRows(); });
    }
  }

  // ----- the game
  let lastError = "";  // the game's last own message on its standard error
  window.addEventListener("error", (event) => { if (event.error?.name === "ExitStatus") event.preventDefault(); });
  window.addEventListener("unhandledrejection", (event) => {
    if (event.reason?.name === "ExitStatus") event.preventDefault();
  });
  window.Module = {
    arguments: args,
    noInitialRun: true,  // main runs once this tab holds the game (startGame)
    print: (text) => console.log(text),
    // The game's own messages (a page option it refuses, a data file it cannot read, the
    // reason it stopped) show under the screen, whole.
    printErr: (text) => {
      console.warn(text);
      if (text.startsWith("bolaro: ")) { lastError = text.slice(8); Bolaro.message(lastError); }
    },
    onRuntimeInitialized: () => { Bolaro.runtimeReady = true; resolveReady(); },
    onExit: (code) => {
      flushRows();
      Bolaro.inGame = false;
      const said = message.textContent ? message.textContent + " " : "";
      Bolaro.message(said + say("ended", code ? say("status", code) : ""));
      releaseLock?.();
    },
    onAbort: (what) => {
      flushRows();
      Bolaro.inGame = false;
      Bolaro.message(say("stopped", lastError || what || ""));
      releaseLock?.();
    },
    page: {
      showRow,
      beep,
      nextKey: () => (keys.length ? keys.shift() : null),
      // A file the game (or a panel) wrote is stored; the history panel draws the book again.
      persist: async (path) => {
        const kept = await Bolaro.saves.persist(path);
        window.bolaroHistory?.refresh();
        return kept;
      },
      asking: false,  // the game waits for a key press now (read by the tests)
      // The game's wait: resumed by a key press (when it asks) or by a timer, nothing between.
      wait: (timeoutMs, wakeOnKey) => {
        if (stopping || stopped) { if (!stopped) finishStop(); return new Promise(() => {}); }
        if (wakeOnKey || timeoutMs < 0 || timeoutMs >= kFrameMs) flushRows();
        return new Promise((resolve) => {
          if (wakeOnKey && keys.length) { resolve(); return; }
          const waiting = { timer: null, done: null };
          waiting.done = () => {
            if (current !== waiting) return;
            clearTimeout(waiting.timer);
            current = null;
            if (wake === waiting.done) wake = null;
            Module.page.asking = false;
            resolve();
          };
          current = waiting;
          if (wakeOnKey) { wake = waiting.done; Module.page.asking = true; }
          // Only a short timer feels the clamp; a longer one starts at once.
          if (timeoutMs >= kClampedBelowMs) waiting.timer = setTimeout(waiting.done, timeoutMs);
          else if (timeoutMs > 0) hop(() => { if (current === waiting) waiting.timer = setTimeout(waiting.done, timeoutMs); });
          else if (timeoutMs === 0) hop(waiting.done);
        });
      },
    },
  };

  Bolaro.saves.wire();
  Bolaro.saves.readAll().then(Bolaro.saves.list, () => Bolaro.saves.list());
  if (sessionStorage.getItem(kTakeOverFlag)) {
    sessionStorage.removeItem(kTakeOverFlag);
    takeOver();
  } else {
    claimGame();
  }
  const script = document.createElement("script");
  script.src = "bolaro.js";
  script.onerror = () => { screen.textContent = say("noScript"); };
  document.body.appendChild(script);
})();
