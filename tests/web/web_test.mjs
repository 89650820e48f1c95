// make web-test: the web build played in headless Chromium, each screen set against the one the
// terminal game's headless mode shows after the same keys at the same seed.
// node tests/web/web_test.mjs BUILD_WEB_DIR NATIVE_BINARY DATA_DIR
// Chromium is the one on PATH (chromium, chromium-browser, google-chrome) or CHROMIUM=path.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { browser, origin, serve, serveAndBrowse, untilAsked } from "./harness.mjs";
import { zipSync } from "fflate";

const [webDir, nativeBinary, dataDir] = process.argv.slice(2).map((p) => path.resolve(p));
const kSeed = 21;
const kFast = `seed=${kSeed}&speed=1000`;  // every wait a thousand times shorter

// A new game with one coach, Ana, up to her first office (the opening auctions passed by).
const kToOffice = ['"N"', '"A"', '"n"', '"a"', "<Enter>", "<Enter>", ...Array(12).fill("<Enter>")];

// ----- the terminal game, headless

// The dumps of the native game on a script, in a directory of its own (where it saves).
function nativeRun(tokens, { dir = fs.mkdtempSync(path.join(os.tmpdir(), "bolaro-native-")), traceWaits = 0,
                            data = dataDir, seed = kSeed } = {}) {
  const args = ["--data", data, "--seed", String(seed), "--script", "-"];
  if (traceWaits) args.push("--trace-waits", String(traceWaits));
  const out = execFileSync(nativeBinary, args, { cwd: dir, input: tokens.join("\n") + "\n", encoding: "utf8" });
  const lines = out.split("\n");
  const dumps = [];
  for (let i = 0; i < lines.length; ++i) {
    const m = /^--- (screen|attrs|wait) (\S+)(?: \d+)? ---$/.exec(lines[i]);
    if (!m) continue;
    dumps.push({ kind: m[1], label: m[2], rows: lines.slice(i + 1, i + 26) });
    i += 25;
  }
  return { dir, dumps };
}

// The screen and attributes of the K-th "@screen @attrs" of a run.
function nativeScreen(run, k) {
  const screen = run.dumps.filter((d) => d.kind === "screen" && d.label !== "end")[k - 1];
  const attrs = run.dumps.filter((d) => d.kind === "attrs" && d.label !== "end")[k - 1];
  assert.ok(screen && attrs, `the native run has no dump ${k}`);
  return { text: screen.rows.join("\n"), attrs: attrs.rows.join("\n") };
}

// ----- the page

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "bolaro-web-test-"));
serveAndBrowse(webDir, scratch);

// A page of its own storage (a fresh browser context, unless one is given), loaded with the
// page options. Leaving a game is accepted; the page's questions (confirm) are answered from
// page.answers (true: OK), and noted in page.questions.
async function openGame(options = kFast, { context = null, viewport = { width: 1000, height: 720 }, at = origin } = {}) {
  context ??= await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.answers = [];
  page.questions = [];
  page.on("dialog", (dialog) => {
    if (dialog.type() === "beforeunload") { dialog.accept(); return; }
    page.questions.push(dialog.message());
    if (page.answers.shift()) dialog.accept(); else dialog.dismiss();
  });
  page.on("pageerror", (error) => console.log("page error:", error.message));
  await page.goto(`${at}/index.html?${options}`);
  return page;
}

const messageText = (page) => page.$eval("#message", (e) => e.textContent);

const screenText = (page) => page.$eval("#screen", (e) => e.textContent);

// The attribute byte of every cell, read back from the spans' classes, in the dump's hex form.
const screenAttrs = (page) => page.$eval("#screen", (screen) => {
  return [...screen.children].map((row) => [...row.children].map((span) => {
    const c = [...span.classList];
    const fg = Number(c.find((n) => /^f\d+$/.test(n)).slice(1)), bg = Number(c.find((n) => /^b\d$/.test(n)).slice(1));
    const hex = ((c.includes("k") ? 0x80 : 0) | (bg << 4) | fg).toString(16).padStart(2, "0");
    return hex.repeat([...span.textContent].length);
  }).join("")).join("\n");
});

// Presses one script token: "text" types its characters, <Enter>, <Esc>, <F3>, <S-F1>, <C-F3>,
// <A-F4>, and ^F for Ctrl+F; each key only once the game asks for one.
async function press(page, token) {
  const quoted = /^"(.*)"$/.exec(token);
  if (quoted) {
    for (const ch of quoted[1]) { await untilAsked(page); await page.keyboard.press(ch); }
    return;
  }
  await untilAsked(page);
  if (token === "^F") {
    await page.keyboard.down("Control"); await page.keyboard.press("f"); await page.keyboard.up("Control");
    return;
  }
  const m = /^<(?:([SCA])-)?(\w+)>$/.exec(token);
  assert.ok(m, `no such token ${token}`);
  const key = { Esc: "Escape" }[m[2]] || m[2];
  const modifier = { S: "Shift", C: "Control", A: "Alt" }[m[1]];
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
}

async function pressAll(page, tokens) {
  for (const token of tokens) await press(page, token);
}

// The screen and attributes once the game asks for the next key.
async function shown(page) {
  await untilAsked(page);
  return { text: await screenText(page), attrs: await screenAttrs(page) };
}

// ----- the cases

test("the title appears and the first question is asked, as in the terminal", async () => {
  const native = nativeRun(["@screen @attrs"]);
  const page = await openGame(`seed=${kSeed}`);
  const start = Date.now();
  await page.waitForFunction(() => document.getElementById("screen").textContent.includes("┌"), { polling: 5 });
  console.log(`# load to title on 127.0.0.1: ${Date.now() - start} ms`);
  const rows = (await shown(page)).text.split("\n");
  assert.equal(rows.length, 25);
  for (const row of rows) assert.equal([...row].length, 80);
  assert.equal(rows.join("\n"), nativeScreen(native, 1).text);
  assert.ok(rows[24].startsWith("Quer continuar um jogo? "));
  await page.browserContext().close();
});

test("a new game with one coach reaches the office with the terminal's screen and colours, and quits", async () => {
  const native = nativeRun([...kToOffice, "@screen @attrs"]);
  const page = await openGame();
  await pressAll(page, kToOffice);
  const office = await shown(page);
  assert.ok(office.text.includes("TACTICAS"), office.text);
  assert.deepEqual(office, nativeScreen(native, 1));
  await pressAll(page, ["<A-F10>", '"S"']);  // quit to the system: the page says the game ended
  await page.waitForFunction(() => document.getElementById("message").textContent.includes("O jogo terminou (estado 1)"));
  await page.browserContext().close();
});

test("Shift, Ctrl and Alt function keys, the Ctrl+F fallback and the button row reach the game", async () => {
  const cases = [
    { name: "Shift+F1", keys: ["<S-F1>"], native: ["<S-F1>"] },
    { name: "Ctrl+F3", keys: ["<C-F3>"], native: ["<C-F3>"] },
    { name: "Alt+F4", keys: ["<A-F4>"], native: ["<A-F4>"] },
    { name: "Ctrl+F, s, 1", keys: ["^F", '"s"', '"1"'], native: ["<S-F1>"] },
    { name: "Ctrl+F, a, 4", keys: ["^F", '"a"', '"4"'], native: ["<A-F4>"] },
    // the latched modifier names the key the button now sends
    { name: "buttons Shift, F1", buttons: ['[data-modifier="1"]', '[data-key="S-F1"]'], native: ["<S-F1>"] },
    { name: "buttons Alt, F4", buttons: ['[data-modifier="4"]', '[data-key="A-F4"]'], native: ["<A-F4>"] },
  ];
  const tokens = [...kToOffice, "@screen @attrs"];
  for (const c of cases) tokens.push(...c.native, "@screen @attrs", "<Esc>", "@screen @attrs");
  const native = nativeRun(tokens);
  const office = nativeScreen(native, 1);
  const page = await openGame();
  await pressAll(page, kToOffice);
  let dump = 2;
  for (const c of cases) {
    if (c.buttons) {
      for (const selector of c.buttons) {
        await untilAsked(page);
        await page.click(`#keys ${selector}`);
      }
    } else {
      await pressAll(page, c.keys);
    }
    const screen = await shown(page);
    assert.notEqual(screen.text, office.text, `${c.name} left the office as it was`);
    assert.deepEqual(screen, nativeScreen(native, dump), c.name);
    await press(page, "<Esc>");
    assert.deepEqual(await shown(page), nativeScreen(native, dump + 1), `${c.name}, then Esc`);
    dump += 2;
  }
  await page.browserContext().close();
});

test("F3 plays a match day to the round table", async () => {
  const matchDay = ["<F3>", "<Enter>"];  // the formation 4-4-2, then an auction passed by
  const native = nativeRun([...kToOffice, ...matchDay, "@screen @attrs", "<Esc>", "@screen @attrs"], { traceWaits: 1000 });
  const tables = native.dumps.filter((d) => d.kind === "wait" && d.rows[1].includes("CLASSIFICAÇAO   1ª JORNADA"));
  assert.ok(tables.length > 0, "the native game shows no round table");
  const page = await openGame();
  await pressAll(page, kToOffice);
  await pressAll(page, matchDay);
  assert.deepEqual(await shown(page), nativeScreen(native, 1), "half time");
  // The table is shown during a pause: every screen the page shows is noted from here.
  await page.$eval("#screen", (screen) => {
    window.seen = [];
    new MutationObserver(() => window.seen.push(screen.textContent)).observe(screen, { childList: true, subtree: true });
  });
  await press(page, "<Esc>");
  assert.deepEqual(await shown(page), nativeScreen(native, 2), "after the match day");
  const seenTables = (await page.evaluate(() => window.seen)).filter((t) => t.includes("CLASSIFICAÇAO   1ª JORNADA"));
  assert.ok(seenTables.length > 0, "the page showed no round table");
  assert.equal(seenTables.at(-1), tables.at(-1).rows.join("\n"));
  await page.browserContext().close();
});

// The saved games the page offers, downloaded through its button into dir.
async function download(page, name, dir) {
  await page.browserContext().setDownloadBehavior({ policy: "allow", downloadPath: dir });
  await page.select("#saves", name);
  await page.click("#download");
  return downloaded(dir, name);
}

// A file the page downloads into dir, once it is there.
async function downloaded(dir, name) {
  const file = path.join(dir, name);
  for (let i = 0; i < 200 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 25));
  assert.ok(fs.existsSync(file), `${name} was not downloaded: ${fs.readdirSync(dir)}`);
  return fs.readFileSync(file);
}

test("Alt+F1 saves; the save and AUTOSAVE.210 outlive a reload, download as the terminal's bytes, and load back", async () => {
  const save = ["<A-F1>", "<Enter>", '"TESTE"', "<Enter>"];
  const load = ['"S"', "<Enter>", '"TESTE"', "<Enter>"];
  const nativeSave = nativeRun([...kToOffice, ...save, "@screen @attrs"]);
  const nativeFile = (name) => fs.readFileSync(path.join(nativeSave.dir, name));
  const savedBytes = { "AUTOSAVE.210": nativeFile("AUTOSAVE.210"), "TESTE.210": nativeFile("TESTE.210") };
  // (loading writes AUTOSAVE.210 anew, at the start of the round)
  const nativeLoad = nativeRun([...load, "@screen @attrs"], { dir: nativeSave.dir });
  const page = await openGame();
  await pressAll(page, kToOffice);
  await pressAll(page, save);
  assert.deepEqual(await shown(page), nativeScreen(nativeSave, 1), "the office after saving");

  await page.reload();
  await untilAsked(page);
  const offered = await page.$$eval("#saves option", (options) => options.map((o) => o.value));
  assert.deepEqual(offered, ["AUTOSAVE.210", "TESTE.210"]);
  const downloads = fs.mkdtempSync(path.join(scratch, "downloads-"));
  const differ = [];
  for (const name of offered)
    if (!(await download(page, name, downloads)).equals(savedBytes[name])) differ.push(name);
  assert.deepEqual(differ, [], "downloads that differ from the terminal game's files");

  await page.focus("#screen");
  await pressAll(page, load);
  assert.deepEqual(await shown(page), nativeScreen(nativeLoad, 1), "the office loaded back");
  await page.browserContext().close();
});

test("a .210 file of the terminal game uploaded into the page loads there", async () => {
  const nativeSave = nativeRun([...kToOffice, "<A-F1>", "<Enter>", '"CASA"', "<Enter>"]);
  const nativeLoad = nativeRun(['"S"', "<Enter>", '"CASA"', "<Enter>", "@screen @attrs"], { dir: nativeSave.dir });
  const upload = path.join(fs.mkdtempSync(path.join(scratch, "upload-")), "casa.210");
  fs.copyFileSync(path.join(nativeSave.dir, "CASA.210"), upload);
  const page = await openGame();
  await untilAsked(page);
  await (await page.$("#upload")).uploadFile(upload);
  await page.waitForFunction(() => [...document.querySelectorAll("#saves option")].some((o) => o.value === "CASA.210"));
  await page.focus("#screen");
  await pressAll(page, ['"S"', "<Enter>", '"CASA"', "<Enter>"]);
  assert.deepEqual(await shown(page), nativeScreen(nativeLoad, 1));
  await page.browserContext().close();
});

test("while the office waits for a key, the page runs no script for 5 s", async () => {
  const page = await openGame();
  await pressAll(page, kToOffice);
  await shown(page);
  const before = await page.metrics();
  await new Promise((r) => setTimeout(r, 5000));
  const later = await page.metrics();
  const script = later.ScriptDuration - before.ScriptDuration, task = later.TaskDuration - before.TaskDuration;
  console.log(`# office idle for 5 s: script ${(script * 1000).toFixed(1)} ms, tasks ${(task * 1000).toFixed(1)} ms`);
  assert.ok(script < 0.002, `scripts ran for ${script} s`);
  assert.ok(task < 0.05, `tasks ran for ${task} s`);
  await page.browserContext().close();
});

test("without WebAssembly the page says so", async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await page.goto(`${origin}/index.html`);
  assert.match(await screenText(page), /^Este navegador não corre WebAssembly/);
  await context.close();
});

test("lang=en plays the game in English: the question, its Y/N answer, the coach box", async () => {
  const page = await openGame(`${kFast}&lang=en`);
  let rows = (await shown(page)).text.split("\n");
  assert.ok(rows[24].startsWith("Continue a saved game? "), rows[24]);
  await press(page, '"N"');
  rows = (await shown(page)).text.split("\n");
  assert.equal(rows[2].slice(21, 25), "NAME");
  assert.equal(rows[2].slice(39, 43), "CLUB");
  await page.browserContext().close();
});

test("a page option the game refuses is said under the screen", async () => {
  const page = await openGame("speed=0");
  await page.waitForFunction(() => document.getElementById("message").textContent.includes("(estado 2)"));
  assert.match(await messageText(page), /^--speed .*O jogo terminou \(estado 2\)\. Recarregue a página para jogar outra vez\.$/);
  await page.browserContext().close();
});

// ----- the reader mode

// The reader's rule, written again from its description (src/platform/changed_lines.h) to hold
// the game's own against: the screen in pieces (a row's words within one box, split where two
// frames stand side by side), the changed ones box by box, the focus piece last after "→" when
// it changed, the focus moved or anything else is said.
function piecesOfRow(row, y) {
  const pieces = [];
  let frames = 0, lastFrame = -1, gap = false;
  [...row].forEach((ch, x) => {
    if (ch === " " || ch === "\u00a0" || (ch >= "\u2500" && ch <= "\u259f")) {
      if (ch <= "\u257f" && ch >= "\u2500") { ++frames; lastFrame = x; }
      gap = true;
      return;
    }
    if (!pieces.length || frames >= 2) pieces.push({ panel: frames >= 2 ? lastFrame + 1 : 0, row: y, text: "" });
    else if (gap) pieces.at(-1).text += " ";
    pieces.at(-1).text += ch;
    frames = 0;
    gap = false;
  });
  return pieces;
}

function expectedLines(before, beforeFocus, now, nowFocus) {
  const piecesOf = (screen) => (screen ? screen.split("\n").flatMap(piecesOfRow) : []);
  const old = piecesOf(before), cur = piecesOf(now);
  const focusIn = (pieces) => pieces.findLastIndex((p) => nowFocus >= 0 && p.row === Math.floor(nowFocus / 80) && p.panel <= nowFocus % 80);
  const focus = focusIn(cur), oldFocus = focusIn(old);
  const said = cur.filter((p, i) => i !== focus && (!before || old.find((o) => o.row === p.row && o.panel === p.panel)?.text !== p.text));
  const lines = said.sort((a, b) => a.panel - b.panel).map((p) => p.text);
  const text = focus >= 0 ? cur[focus].text : "", oldText = oldFocus >= 0 ? old[oldFocus].text : "";
  if (nowFocus >= 0 && (!before || nowFocus !== beforeFocus || text !== oldText || lines.length))
    lines.push(text ? "→ " + text : "→");
  return lines;
}

// The cell (row * 80 + column) of the page's cursor, -1 while it is hidden.
const cursorCell = (page) => page.$eval("#screen", (screen) => {
  let row = 0;
  for (const element of screen.children) {
    let column = 0;
    for (const span of element.children) {
      if (span.classList.contains("c")) return row * 80 + column;
      column += [...span.textContent].length;
    }
    ++row;
  }
  return -1;
});

// From now on every batch the live region receives, in order: its kind and its lines.
const noteBatches = (page) => page.$eval("#reader-log", (log) => {
  window.batches = [];
  new MutationObserver((records) => {
    for (const r of records) for (const b of r.addedNodes)
      window.batches.push({ kind: b.className, lines: [...b.children].map((p) => p.textContent) });
  }).observe(log, { childList: true });
});
const takeBatches = (page) => page.evaluate(() => window.batches.splice(0));

test("?reader: the live region says the terminal's changed rows after each key and at each pause that shows a screen, a match day only at its goals, half time and full time, then its round table", async () => {
  const steps = ["", ...kToOffice];  // the title, then each key up to the office
  // The native run dumps the screen before each pause of a second or more, the shortest that
  // shows a screen to read (none of them in a live match here), and at each key.
  const native = nativeRun(steps.flatMap((t) => (t ? [t, "@screen @attrs"] : ["@screen @attrs"])), { traceWaits: 1000 });
  const page = await openGame(`${kFast}&reader`);
  await page.waitForSelector("#reader-log");
  await noteBatches(page);
  assert.equal(await page.$eval("#screen", (e) => e.getAttribute("aria-hidden")), "true");
  assert.equal(await page.$eval("#reader", (e) => e.checked), true);
  assert.equal(await page.$eval("#reader-log", (e) => `${e.getAttribute("role")} ${e.getAttribute("aria-live")}`), "log polite");

  // The pauses' screens between two key dumps, in order.
  const pausesBefore = [];
  let pauses = [];
  for (const d of native.dumps) {
    if (d.kind === "wait") pauses.push(d.rows.join("\n"));
    else if (d.kind === "screen" && d.label !== "end") { pausesBefore.push(pauses); pauses = []; }
  }
  let before = null, beforeFocus = -1, pausesSaid = 0;
  for (let k = 0; k < steps.length; ++k) {
    if (steps[k]) await press(page, steps[k]);
    await untilAsked(page);
    const expected = [];
    // A pause says the changed rows without a focus: nobody is asked anything then.
    for (const screen of pausesBefore[k]) {
      const lines = expectedLines(before, beforeFocus, screen, -1);
      if (lines.length) expected.push({ kind: "rows", lines });
      before = screen;
      beforeFocus = -1;
    }
    pausesSaid += expected.length;
    const now = nativeScreen(native, k + 1).text, focus = await cursorCell(page);
    const lines = expectedLines(before, beforeFocus, now, focus);
    if (lines.length) expected.push({ kind: "rows", lines });
    const batches = await takeBatches(page);
    assert.deepEqual(batches, expected, `after ${k} keys (${steps[k] || "the title"})`);
    before = now;
    beforeFocus = focus;
  }
  assert.ok(pausesSaid > 0, "no pause showed a screen on the way to the office");
  const office = nativeScreen(native, steps.length).text;
  assert.ok(office.includes("TACTICAS"), office);
  const label = (key) => page.$eval(`#keys button[data-key=${key}]`, (b) => b.getAttribute("aria-label"));
  assert.equal(await label("F3"), "F3, 4-4-2");
  await press(page, "<Enter>");  // the office's next help page: the championship's keys
  await untilAsked(page);
  assert.equal(await label("F2"), "F2, Shift+F2 Resultados");
  assert.equal(await label("F4"), null, "a key the page does not offer keeps its plain name");
  assert.equal(await label("Bksp"), "Bksp", "a button drawn as a sign keeps its key's name");
  await takeBatches(page);

  // The match day: F3, an auction passed by, the live matches to half time; Esc, the second half.
  await pressAll(page, ["<F3>", "<Enter>"]);
  await untilAsked(page);
  await press(page, "<Esc>");
  await untilAsked(page);
  const taken = await takeBatches(page);
  const live = taken.findIndex((b) => b.kind === "news");
  // Before the live matches only rows: the line-up shown, the auction, its results.
  assert.deepEqual(taken.slice(0, live).map((b) => b.kind), Array(live).fill("rows"));
  const day = taken.slice(live);
  const goal = /^(\d+)' GOLO (.+) (\d+), (.+) (\d+)$/;  // the scoring club first
  const halfTime = day.findIndex((b) => b.lines[0] === "INTERVALO");
  const fullTime = day.findIndex((b) => b.lines[0] === "FIM DO JOGO");
  assert.ok(halfTime > 0 && fullTime > halfTime, JSON.stringify(day.map((b) => b.lines[0])));
  // After full time the round table, shown only during its pause, then whatever else came
  // until the next key: rows only, the live screen never.
  assert.deepEqual(day.slice(0, fullTime + 2).map((b) => b.kind),
                   [...Array(halfTime).fill("news"), "news", "rows", ...Array(fullTime - halfTime - 2).fill("news"), "news", "rows"]);
  assert.deepEqual(day.slice(fullTime + 1).map((b) => b.kind), Array(day.length - fullTime - 1).fill("rows"));
  const table = day[fullTime + 1].lines;
  assert.equal(table.length, 37, table.join("\n"));  // its title, and four divisions of eight
  assert.equal(table[0], "CLASSIFICAÇAO 1ª JORNADA");
  assert.deepEqual([1, 10, 19, 28].map((i) => table[i]), ["1ª DIVISAO", "2ª DIVISAO", "3ª DIVISAO", "4ª DIVISAO"]);
  assert.equal(day.flatMap((b) => b.lines).filter((l) => l.startsWith("CLASSIFICAÇAO")).length, 1, "the table is said once");
  assert.deepEqual(day[halfTime].lines, ["INTERVALO"]);
  assert.ok(day[halfTime + 1].lines.includes("JOGADORES NO BANCO"), day[halfTime + 1].lines.join("\n"));
  // (the goals of one minute come in one batch)
  const goals = day.filter((b, i) => b.kind === "news" && i !== halfTime && i !== fullTime).flatMap((b) => b.lines);
  for (const g of goals) assert.match(g, goal);
  assert.equal(day[fullTime].lines.length, 17);
  const scored = day[fullTime].lines.slice(1).map((l) => /^.+ (\d+), .+ (\d+)$/.exec(l)).reduce((n, m) => n + Number(m[1]) + Number(m[2]), 0);
  assert.equal(goals.length, scored, "one announcement a goal");
  // The scores said at each goal add up to the results said at full time.
  const last = {};
  for (const g of goals) {
    const m = goal.exec(g);
    assert.equal(Number(m[3]), (last[m[2]] ?? 0) + 1, g);  // the scorer's club has one more
    assert.equal(Number(m[5]), last[m[4]] ?? 0, g);         // its opponent as it was
    last[m[2]] = Number(m[3]);
  }
  for (const line of day[fullTime].lines.slice(1)) {
    const m = /^(.+) (\d+), (.+) (\d+)$/.exec(line);
    assert.equal(last[m[1]] ?? 0, Number(m[2]), line);
    assert.equal(last[m[3]] ?? 0, Number(m[4]), line);
    // Each club of the results stands on one row of the table.
    for (const club of [m[1], m[3]]) assert.equal(table.filter((l) => l.startsWith(`${club} `)).length, 1, club);
  }

  // The box turns the mode off: the grid is read again and nothing more is said.
  await page.click("#reader");
  assert.equal(await page.$eval("#screen", (e) => e.hasAttribute("aria-hidden")), false);
  await page.browserContext().close();
});

test("without ?reader the grid is read as before and the live region stays empty", async () => {
  const page = await openGame();
  await pressAll(page, ['"N"']);
  await untilAsked(page);
  assert.equal(await page.$eval("#screen", (e) => e.hasAttribute("aria-hidden")), false);
  assert.equal(await page.$eval("#reader-log", (e) => e.children.length), 0);
  await page.browserContext().close();
});

// The shipped league as the terminal game exports it, club 29's row of clubs.csv (Ana's club at
// this seed) changed to row, and what --import-league then says and writes.
function nativeImport(row) {
  const dir = fs.mkdtempSync(path.join(scratch, "league-"));
  fs.mkdirSync(path.join(dir, "csv"));
  fs.mkdirSync(path.join(dir, "out"));
  execFileSync(nativeBinary, ["--data", dataDir, "--export-league", path.join(dir, "csv")]);
  const clubs = path.join(dir, "csv", "clubs.csv");
  fs.writeFileSync(clubs, fs.readFileSync(clubs, "utf8").replace(/^29,4,[^\r]*/m, row));
  let out = "";
  try {
    execFileSync(nativeBinary, ["--import-league", path.join(dir, "csv"), "--data", path.join(dir, "out")],
                 { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
  } catch (error) { out = error.stdout; }
  return { problems: out.split("\n").filter((l) => l).map((l) => l.slice(l.indexOf("clubs.csv"))), data: path.join(dir, "out") };
}

// The league editor's panel opened on a club, once the game is up.
async function openLeagueEditor(page, club) {
  await untilAsked(page);
  await page.waitForSelector(".le-club");
  await page.$eval(".le-panel", (panel) => { panel.open = true; });
  await page.click(`.le-club[data-club="${club}"]`);
}

// Types text into the editor's field as a person does: the old text selected, the new typed.
async function typeInto(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.keyboard.type(text);
}

test("the league editor: a bad cell gives the import's message and blocks play; a renamed club is in the first office", async () => {
  const page = await openGame();
  await openLeagueEditor(page, 29);
  const name = 'input[aria-label="nome do clube"]';
  assert.equal(await page.$eval(name, (e) => e.value), "Quarvense SC");
  assert.equal(await page.$eval(".le-play", (e) => e.disabled), false);

  await typeInto(page, name, "Águias de São João");
  await page.waitForFunction(() => document.querySelector(".le-play").disabled, { polling: 20 });
  const tooLong = nativeImport("29,4,Águias de São João,POR,14,6");
  assert.deepEqual(tooLong.problems, ["clubs.csv:30:3: the club name has 18 characters, more than the 14 the game keeps"]);
  assert.equal(await page.$eval(`${name} + .le-problem`, (e) => e.textContent), tooLong.problems[0].replace(/^[^ ]* /, ""));
  assert.equal(await page.$eval(name, (e) => e.getAttribute("aria-invalid")), "true");
  assert.deepEqual(await page.$$eval(".le-problems li", (items) => items.map((e) => e.textContent)), tooLong.problems);
  assert.ok(await page.$eval('.le-club[data-club="29"]', (e) => e.classList.contains("le-bad")));

  // Put right: the preview shows the name through the game's code page, in the club's colours.
  await typeInto(page, name, "Águias S. João");
  await page.waitForFunction(() => !document.querySelector(".le-play").disabled, { polling: 20 });
  assert.equal(await page.$eval(".le-club-preview .le-preview", (e) => e.textContent), "åguias S. Joäo");
  assert.equal(await page.$eval(".le-club-preview .le-preview", (e) => e.className), "le-preview f14 b6");

  // Play: the page starts again on the league kept in the browser, and a new game's first
  // office is the terminal game's on the same league imported.
  await Promise.all([page.waitForNavigation(), page.click(".le-play")]);
  assert.match(page.url(), /[?&]league(&|$)/);
  const native = nativeRun([...kToOffice, "@screen @attrs"], { data: nativeImport("29,4,Águias S. João,POR,14,6").data });
  await pressAll(page, kToOffice);
  const office = await shown(page);
  assert.equal(office.text.split("\n")[1], "║ G Sebastiao Bacelo     14  1300       0     ║║ åguias S. Joäo           POR ║ ");
  assert.deepEqual(office, nativeScreen(native, 1));
  // The edited league is kept: the editor shows it again after the reload.
  await openLeagueEditor(page, 29);
  assert.equal(await page.$eval(name, (e) => e.value), "Águias S. João");
  await page.browserContext().close();
});

test("the league editor downloads the terminal's files, CSV in a zip or .blr, and uploads take them back", async () => {
  const page = await openGame();
  await openLeagueEditor(page, 29);
  await typeInto(page, 'input[aria-label="nome do clube"]', "Águias S. João");
  await page.waitForFunction(() => !document.querySelector(".le-play").disabled, { polling: 20 });
  const native = nativeImport("29,4,Águias S. João,POR,14,6");
  const nativeCsv = path.join(native.data, "..", "csv");

  const downloads = fs.mkdtempSync(path.join(scratch, "league-downloads-"));
  await page.browserContext().setDownloadBehavior({ policy: "allow", downloadPath: downloads });
  await page.click(".le-zip");
  await downloaded(downloads, "bolaro-league.zip");
  const unzipped = fs.mkdtempSync(path.join(scratch, "league-unzipped-"));
  execFileSync("python3", ["-c", "import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])",
                           path.join(downloads, "bolaro-league.zip"), unzipped]);
  assert.deepEqual(fs.readdirSync(unzipped).sort(), ["clubs.csv", "coaches.csv", "players.csv"]);
  for (const name of ["clubs.csv", "players.csv", "coaches.csv"])
    assert.ok(fs.readFileSync(path.join(unzipped, name)).equals(fs.readFileSync(path.join(nativeCsv, name))), name);
  await page.click(".le-blr");
  for (const name of ["equipas.blr", "treinad.blr"])
    assert.ok((await downloaded(downloads, name)).equals(fs.readFileSync(path.join(native.data, name))), name);

  // Back to the shipped league, then the .blr pair uploaded: club 29 is renamed again.
  await page.click(".le-shipped");
  assert.equal(await page.$eval('.le-club[data-club="29"]', (e) => e.textContent.trim()), "Quarvense SC");
  await (await page.$(".le-upload")).uploadFile(path.join(native.data, "equipas.blr"), path.join(native.data, "treinad.blr"));
  await page.waitForFunction(() => document.querySelector('.le-club[data-club="29"]').textContent.trim() === "åguias S. Joäo",
                             { polling: 20 });
  // The three CSV files of a spreadsheet, club 1 renamed and one bad cell: refused with its problem.
  fs.writeFileSync(path.join(unzipped, "clubs.csv"),
                   fs.readFileSync(path.join(unzipped, "clubs.csv"), "utf8").replace("1,1,FC Alcarva,POR,15,4", "1,1,\"Alcarva, FC\",POR,16,4"));
  await (await page.$(".le-upload")).uploadFile(...["clubs.csv", "players.csv", "coaches.csv"].map((n) => path.join(unzipped, n)));
  await page.waitForFunction(() => document.querySelector(".le-message").textContent.includes("não foi aceite"), { polling: 20 });
  assert.deepEqual(await page.$$eval(".le-problems li", (items) => items.map((e) => e.textContent)),
                   ["clubs.csv:2:5: the text colour 16 is outside 0..15"]);
  assert.equal(await page.$eval('.le-club[data-club="1"]', (e) => e.textContent.trim()), "FC Alcarva");
  fs.writeFileSync(path.join(unzipped, "clubs.csv"), fs.readFileSync(path.join(unzipped, "clubs.csv"), "utf8").replace(",16,4", ",15,4"));
  await (await page.$(".le-upload")).uploadFile(...["clubs.csv", "players.csv", "coaches.csv"].map((n) => path.join(unzipped, n)));
  await page.waitForFunction(() => document.querySelector('.le-club[data-club="1"]').textContent.trim() === "Alcarva, FC", { polling: 20 });
  assert.equal(await page.$eval(".le-problems", (e) => e.textContent), "");
  await page.browserContext().close();
});

// ----- a phone: taps on the page and text sent to the focused element, and nothing else

const kPhoneToOffice = ['"N"', '"João"', "<Enter>", "<Enter>", ...Array(12).fill("<Enter>")];
const kPhones = [{ width: 390, height: 844, font: 8, side: false }, { width: 844, height: 390, font: 13, side: true }];
const phone = ({ width, height }) => ({ width, height, isMobile: true, hasTouch: true });

// A script token by touch: a text is sent to the focused element character by character (as a
// phone's keyboard gives it), a key is a tap on the button whose data-key names it.
async function tap(page, token) {
  const quoted = /^"(.*)"$/.exec(token);
  if (quoted) {
    for (const ch of quoted[1]) { await untilAsked(page); await page.keyboard.sendCharacter(ch); }
    return;
  }
  await untilAsked(page);
  await page.tap(`#keys [data-key="${/^<(.+)>$/.exec(token)[1]}"]`);
}

// Every screen the page shows from now on, as text, in window.seen.
const noteScreens = (page) => page.$eval("#screen", (screen) => {
  window.seen = [];
  new MutationObserver(() => window.seen.push(screen.textContent)).observe(screen, { childList: true, subtree: true });
});

// After the first match day: the auctions passed by to the second round's office, then saved
// there as RONDA2 through the Alt latch and the F1 button it turns into Alt+F1.
const kPhoneToNextOffice = Array(5).fill("<Enter>");
const kPhoneSave = ["<A-F1>", "<Enter>", '"RONDA2"'];

for (const size of kPhones) {
  test(`a phone at ${size.width} x ${size.height} plays by touch from the title to the office and a round table, typing "João", ` +
       "and saves the next round's game, which outlives a reload", async () => {
    const matchDay = ["<F3>", "<Enter>"];
    const native = nativeRun([...kPhoneToOffice, "@screen @attrs", ...matchDay, "@screen @attrs", "<Esc>", "@screen @attrs",
                              ...kPhoneToNextOffice, "@screen @attrs", ...kPhoneSave, "@screen @attrs", "<Enter>", "@screen @attrs"],
                             { traceWaits: 1000 });
    const tables = native.dumps.filter((d) => d.kind === "wait" && d.rows[1].includes("CLASSIFICAÇAO   1ª JORNADA"));
    const page = await openGame(kFast, { viewport: phone(size) });
    await untilAsked(page);
    await page.tap("#screen");
    assert.equal(await page.evaluate(() => document.activeElement.id), "typing", "a tap on the screen focuses the text input");
    for (const token of kPhoneToOffice) await tap(page, token);
    const office = await shown(page);
    assert.deepEqual(office, nativeScreen(native, 1), "the office");
    assert.match(office.text, /Joäo/);  // "ã" typed is the game's byte of the Portuguese page
    for (const token of matchDay) await tap(page, token);
    assert.deepEqual(await shown(page), nativeScreen(native, 2), "half time");
    await noteScreens(page);
    await tap(page, "<Esc>");
    assert.deepEqual(await shown(page), nativeScreen(native, 3), "after the match day");
    const seenTables = (await page.evaluate(() => window.seen)).filter((t) => t.includes("CLASSIFICAÇAO   1ª JORNADA"));
    assert.equal(seenTables.at(-1), tables.at(-1).rows.join("\n"), "the round table");
    assert.equal(await page.evaluate(() => document.activeElement.id), "typing", "the key buttons leave the keyboard up");

    for (const token of kPhoneToNextOffice) await tap(page, token);
    const nextOffice = await shown(page);
    assert.match(nextOffice.text, /2ª JORNADA/);
    assert.deepEqual(nextOffice, nativeScreen(native, 4), "the second round's office");
    // Alt latched: the F1 button now sends Alt+F1, and says so.
    const f1 = await page.$('#keys [data-key="F1"]');
    await page.tap('#keys [data-modifier="4"]');
    assert.equal(await f1.evaluate((b) => b.dataset.key), "A-F1");
    for (const token of kPhoneSave) await tap(page, token);
    // The save dialog names the directory it saves in: the native run's own, the page's /saves.
    const dialog = nativeScreen(native, 5);
    dialog.text = dialog.text.replace(`Directoria: ${native.dir}`, "Directoria: /saves".padEnd(`Directoria: ${native.dir}`.length));
    assert.deepEqual(await shown(page), dialog, "the save dialog, the name typed");
    assert.equal(await f1.evaluate((b) => b.dataset.key), "F1", "the latch is released by the key it changed");
    await tap(page, "<Enter>");
    assert.deepEqual(await shown(page), nativeScreen(native, 6), "the office after saving");
    const listed = () => page.$$eval("#saves option", (options) => options.map((o) => o.value));
    assert.deepEqual(await listed(), ["AUTOSAVE.210", "RONDA2.210"]);
    await page.reload();
    await untilAsked(page);
    assert.deepEqual(await listed(), ["AUTOSAVE.210", "RONDA2.210"], "the saves after a reload");
    const downloads = fs.mkdtempSync(path.join(scratch, "downloads-"));
    assert.ok((await download(page, "RONDA2.210", downloads)).equals(fs.readFileSync(path.join(native.dir, "RONDA2.210"))),
              "RONDA2.210 is the terminal game's save");
    await page.browserContext().close();
  });
}

test("on a phone the grid takes the largest whole font size, with no horizontal scroll; on its side the keys are beside it", async () => {
  for (const size of kPhones) {
    const page = await openGame(kFast, { viewport: phone(size) });
    await untilAsked(page);
    const m = await page.evaluate(() => {
      const grid = document.getElementById("screen").getBoundingClientRect(), keys = document.getElementById("keys").getBoundingClientRect();
      return { cell: window.Bolaro.cell, scroll: document.documentElement.scrollWidth, inner: innerWidth, grid: grid.toJSON(),
               keys: keys.toJSON(), turn: !document.getElementById("turn").hidden };
    });
    console.log(`# ${size.width} x ${size.height}: font ${m.cell.font} px, cell ${m.cell.width} x ${m.cell.height} px, ` +
                `grid ${m.grid.width.toFixed(0)} x ${m.grid.height.toFixed(0)} px`);
    assert.ok(m.scroll <= m.inner, `scrolls sideways: ${m.scroll} > ${m.inner}`);
    assert.equal(m.cell.font, size.font);
    assert.equal(m.grid.height, 25 * m.cell.height);
    assert.ok(m.grid.right <= size.width && m.grid.bottom <= (size.side ? size.height : size.height / 2), JSON.stringify(m.grid));
    // one more pixel of font would not fit the width (upright) or the height (on its side)
    if (size.side) {
      assert.ok(m.keys.left >= m.grid.right && m.keys.top < m.grid.bottom, `keys at ${JSON.stringify(m.keys)}`);
      assert.ok(25 * Math.round((m.cell.font + 1) * 1.15) > size.height - 4);
    } else {
      assert.ok(m.keys.top >= m.grid.bottom, `keys at ${JSON.stringify(m.keys)}`);
      assert.ok(80 * (m.cell.width / m.cell.font) * (m.cell.font + 1) > size.width - 4);
    }
    assert.equal(m.turn, !size.side, "the hint to turn the phone");
    await page.browserContext().close();
  }
});

// ----- one game per browser

test("a second tab says the game is open in another, keeps its upload through the first tab's saves, and takes the game over", async () => {
  const nativeSave = nativeRun([...kToOffice, "<A-F1>", "<Enter>", '"CASA"', "<Enter>"]);
  const nativeLoad = nativeRun(['"S"', "<Enter>", '"CASA"', "<Enter>", "@screen @attrs"], { dir: nativeSave.dir });
  const upload = path.join(fs.mkdtempSync(path.join(scratch, "upload-")), "casa.210");
  fs.copyFileSync(path.join(nativeSave.dir, "CASA.210"), upload);
  const first = await openGame();
  await pressAll(first, kToOffice);
  await shown(first);

  const second = await openGame(kFast, { context: first.browserContext() });
  await second.waitForFunction(() => !document.getElementById("away").hidden && window.Bolaro.runtimeReady);
  assert.equal(await second.$eval("#away-text", (e) => e.textContent), "O jogo está aberto noutro separador deste navegador.");
  assert.equal(await screenText(second), "O jogo está aberto noutro separador deste navegador.", "its screen says so too");
  assert.equal(await second.evaluate(() => window.Module.page.asking), false, "the second tab runs no game");
  await (await second.$("#upload")).uploadFile(upload);
  await second.waitForFunction(() => document.getElementById("message").textContent !== "");
  assert.equal(await messageText(second), "casa.210 está entre os jogos gravados, como CASA.210.");

  // The first tab saves (the automatic save goes the same way): only its changed file is stored.
  await first.bringToFront();
  await pressAll(first, ["<A-F1>", "<Enter>", '"OUTRO"', "<Enter>"]);
  await shown(first);
  const listed = (page) => page.$$eval("#saves option", (options) => options.map((o) => o.value));
  await second.waitForFunction(() => [...document.querySelectorAll("#saves option")].some((o) => o.value === "OUTRO.210"));
  assert.deepEqual(await listed(second), ["AUTOSAVE.210", "CASA.210", "OUTRO.210"]);
  assert.deepEqual(await listed(first), ["AUTOSAVE.210", "CASA.210", "OUTRO.210"]);

  await second.bringToFront();
  await second.click("#take-over");
  await first.waitForFunction(() => document.getElementById("away-text").textContent === "O jogo passou para outro separador.");
  await untilAsked(second);
  assert.match((await screenText(second)).split("\n")[24], /^Quer continuar um jogo\? /);
  await second.focus("#screen");
  await pressAll(second, ['"S"', "<Enter>", '"CASA"', "<Enter>"]);
  assert.deepEqual(await shown(second), nativeScreen(nativeLoad, 1), "the upload loaded in the tab that took over");
  assert.equal(await first.evaluate(() => window.Module.page.asking), false, "the first tab's game has stopped");
  await first.browserContext().close();
});

// ----- offline

test("once the service worker is ready, the page reloads to the title with the network cut", async () => {
  const own = await serve();
  const page = await openGame(kFast, { at: own.origin });
  await untilAsked(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await new Promise((closed) => { own.server.close(closed); own.server.closeAllConnections(); });
  await page.reload();
  await untilAsked(page);
  assert.match((await screenText(page)).split("\n")[24], /^Quer continuar um jogo\? /);
  assert.equal(await page.evaluate(() => fetch("nothing.txt").then(() => "up", () => "down")), "down", "the network is cut");
  await page.browserContext().close();
});

// ----- uploads and the store

test("an upload is checked by the game's own rules before it is stored, and an archive brings several saves", async () => {
  const run = nativeRun([...kToOffice, "<A-F1>", "<Enter>", '"CASA"', "<Enter>"]);
  const good = fs.readFileSync(path.join(run.dir, "CASA.210"));
  const other = fs.readFileSync(path.join(nativeRun([...kToOffice, "<A-F1>", "<Enter>", '"X"', "<Enter>"], { seed: 5 }).dir, "X.210"));
  const damaged = Buffer.from(good);
  damaged[(37 - 1) * 1420 + 289] = 15;  // round 15
  const file = (name, bytes) => {
    const p = path.join(fs.mkdtempSync(path.join(scratch, "upload-")), name);
    fs.writeFileSync(p, bytes);
    return p;
  };
  const page = await openGame();
  await untilAsked(page);
  const cases = [
    ["vazio.210", Buffer.alloc(0), "vazio.210 não é um jogo gravado: tem 0 bytes, e um jogo gravado tem 159040."],
    ["curto.210", good.subarray(0, 50 * 1420), "curto.210 não é um jogo gravado: tem 71000 bytes, e um jogo gravado tem 159040."],
    ["grande.210", Buffer.alloc(5 << 20), "grande.210 não é um jogo gravado: tem 5242880 bytes, e um jogo gravado tem 159040."],
    ["mau.210", damaged, "mau.210 não é um jogo que o jogo possa ler: the round is out of range."],
    ["日本語.210", good, "日本語.210 não pode ser listado pelo jogo: o nome tem letras que o jogo não escreve."],
    ["muito-comprido.210", good,
     "muito-comprido.210 não pode ser listado pelo jogo: o nome deve ter de 1 a 8 letras, sem pontos nem espaços nas pontas."],
    ["jogo.txt", good, "jogo.txt não é um jogo gravado: o nome não acaba em .210."],
    ["casa.210", good, "casa.210 está entre os jogos gravados, como CASA.210."],
    ["CASA.210", good, "CASA.210 já está entre os jogos gravados, igual."],
    ["CASA.210", other, "CASA.210 ficou como estava.", false],
    ["CASA.210", other, "CASA.210 está entre os jogos gravados.", true],
    ["tres.zip", zipSync({ "UM.210": other, "jogos/DOIS.210": good, "TRES.210": good, "LEIA.txt": Buffer.from("x") }),
     "LEIA.txt não é um jogo gravado: o nome não acaba em .210.\nDOIS.210 está entre os jogos gravados.\n" +
     "TRES.210 está entre os jogos gravados.\nUM.210 está entre os jogos gravados."],
  ];
  for (const [name, bytes, said, answer] of cases) {
    if (answer !== undefined) page.answers.push(answer);
    const asked = page.questions.length;
    await page.$eval("#message", (e) => { e.textContent = ""; });
    await (await page.$("#upload")).uploadFile(file(name, bytes));
    await page.waitForFunction(() => document.getElementById("message").textContent !== "");
    assert.equal(await messageText(page), said, name);
    assert.deepEqual(page.questions.slice(asked),
                     answer === undefined ? [] : ["Já há um jogo gravado com o nome CASA.210. Substituí-lo pelo ficheiro carregado?"], name);
  }
  await page.reload();
  await untilAsked(page);
  assert.deepEqual(await page.$$eval("#saves option", (o) => o.map((e) => e.value)), ["CASA.210", "DOIS.210", "TRES.210", "UM.210"]);
  const downloads = fs.mkdtempSync(path.join(scratch, "downloads-"));
  assert.ok((await download(page, "CASA.210", downloads)).equals(other), "CASA.210 was replaced");
  await page.browserContext().close();
});

test("Download all gives one zip of every saved game", async () => {
  const page = await openGame();
  await pressAll(page, kToOffice);
  await pressAll(page, ["<A-F1>", "<Enter>", '"TESTE"', "<Enter>"]);
  await shown(page);
  const dir = fs.mkdtempSync(path.join(scratch, "downloads-"));
  await page.browserContext().setDownloadBehavior({ policy: "allow", downloadPath: dir });
  await page.click("#download-all");
  const zip = path.join(dir, "bolaro-saves.zip");
  for (let i = 0; i < 200 && !fs.existsSync(zip); ++i) await new Promise((r) => setTimeout(r, 25));
  const { unzipSync } = await import("fflate");
  const files = unzipSync(fs.readFileSync(zip));
  assert.deepEqual(Object.keys(files).sort(), ["AUTOSAVE.210", "TESTE.210"]);
  const stored = await page.evaluate(() => [...window.Module.FS.readFile("/saves/TESTE.210")]);
  assert.deepEqual([...files["TESTE.210"]], stored);
  await page.browserContext().close();
});

test("a save the browser cannot store is the game's disk error, and nothing says it was kept", async () => {
  const page = await openGame();
  await pressAll(page, kToOffice);
  await shown(page);
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = () => { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); };
  });
  await pressAll(page, ["<A-F1>", "<Enter>", '"TESTE"', "<Enter>"]);
  const rows = (await shown(page)).text.split("\n");
  assert.equal(rows[11].slice(35, 42), "E R R O");
  assert.equal(rows[15].slice(29, 49), "Verifique a disquete");
  assert.equal(await messageText(page), "O navegador não guardou TESTE.210: QuotaExceededError");
  assert.deepEqual(await page.$$eval("#saves option", (o) => o.map((e) => e.value)), ["AUTOSAVE.210"]);
  assert.deepEqual(await page.evaluate(() => window.Module.FS.readdir("/saves").filter((n) => n.includes("210"))), ["AUTOSAVE.210"],
                   "neither the save nor a temporary is left");
  await page.browserContext().close();
});

test("leaving the page asks during a game, not on the title nor after its end", async () => {
  const page = await openGame();
  await untilAsked(page);
  const leaving = () => page.evaluate(() => {
    const event = new Event("beforeunload", { cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  });
  assert.equal(await leaving(), false, "on the title");
  await pressAll(page, kToOffice);
  await shown(page);
  assert.equal(await leaving(), true, "in the office");
  await pressAll(page, ["<A-F10>", '"S"']);
  await page.waitForFunction(() => document.getElementById("message").textContent.includes("O jogo terminou"));
  assert.equal(await leaving(), false, "after the game's end");
  await page.browserContext().close();
});

// ----- the page around the grid

test("the page has its heading, how-to-play, guide, language and speed selectors and full screen in its language, none over the grid", async () => {
  for (const [options, heading, guide] of [[kFast, "Como jogar", "Guia do treinador"], [`${kFast}&lang=en`, "How to play", "Coach's guide"]]) {
    const page = await openGame(options);
    await untilAsked(page);
    const p = await page.evaluate(() => {
      const grid = document.getElementById("screen").getBoundingClientRect();
      const over = [...document.querySelectorAll("#top, #keys, #files, #help, #message")].filter((e) => {
        const r = e.getBoundingClientRect();
        return r.width > 0 && r.left < grid.right && r.right > grid.left && r.top < grid.bottom && r.bottom > grid.top;
      }).map((e) => e.id);
      return { h1: document.querySelector("h1").firstChild.textContent.trim(), summary: document.querySelector("#help summary").textContent,
               guide: document.getElementById("guide").textContent, href: document.getElementById("guide").getAttribute("href"),
               language: document.getElementById("language").value, speed: document.getElementById("speed").value,
               full: document.getElementById("full-screen").textContent, over, lang: document.documentElement.lang };
    });
    assert.equal(p.h1, "Bolaro");
    assert.equal(p.summary, heading);
    assert.equal(p.guide, guide);
    assert.equal(p.speed, "1000");
    assert.deepEqual(p.over, [], "nothing covers the grid");
    const answer = await page.evaluate((href) => fetch(href).then((r) => r.text()), p.href);
    const [alt, folder] = p.href.includes("guia") ? ["O ecrã do título", "pt"] : ["The title screen", "en"];
    assert.match(answer, new RegExp(`<img alt="${alt}" src="pictures/${folder}/title.svg"`));
    assert.equal(await page.evaluate((f) => fetch(`guide/pictures/${f}/title.svg`).then((r) => r.status), folder), 200);
    // The selector sets the same page option.
    await Promise.all([page.waitForNavigation(), page.select("#speed", "4")]);
    assert.match(page.url(), /[?&]speed=4(&|$)/);
    assert.match(page.url(), /seed=21/);
    await page.browserContext().close();
  }
});

// The figures of the README's browser section. The page's share of a core during a match day
// is about 1% on the test machine (the steps of the goal boxes' opening are most of it); the
// bound is a little above it so that a loaded machine does not fail it, and a page that lays
// out every step again (1.6% before) does.
test("a match day at speed 1 costs the browser under 1% of a core, and the title at speed=1000 comes in well under a second", async () => {
  const fast = await openGame(kFast);
  const start = Date.now();
  await untilAsked(fast);
  const title = Date.now() - start;
  await fast.browserContext().close();
  const page = await openGame(`seed=${kSeed}`);
  await pressAll(page, kToOffice);
  await pressAll(page, ["<F3>", "<Enter>"]);
  await new Promise((r) => setTimeout(r, 2000));  // the live screen is under way
  // Two windows of 10 s in the first half (it ends at 27 s), the better one taken: on a shared
  // machine a burst of other work may fall in one of them.
  const shares = [];
  for (let window = 0; window < 2; ++window) {
    const before = await page.metrics();
    await new Promise((r) => setTimeout(r, 10000));
    const later = await page.metrics();
    shares.push((later.TaskDuration - before.TaskDuration) / 10);
  }
  const share = Math.min(...shares);
  console.log(`# title at speed=1000: ${title} ms; a match day at speed 1: ${shares.map((x) => (x * 100).toFixed(2)).join("%, ")}% of a core in tasks`);
  assert.ok(share < 0.01, `${share * 100}% of a core`);
  assert.ok(title < 1000, `${title} ms`);
  await page.browserContext().close();
});

test("the saves an earlier build of the page kept (Emscripten's IDBFS) are copied into the store once", async () => {
  const run = nativeRun([...kToOffice, "<A-F1>", "<Enter>", '"VELHO"', "<Enter>"]);
  const bytes = [...fs.readFileSync(path.join(run.dir, "VELHO.210"))];
  const context = await browser.createBrowserContext();
  const setup = await context.newPage();
  await setup.goto(`${origin}/guide/guide.html`);
  await setup.evaluate((contents) => new Promise((done, failed) => {
    const request = indexedDB.open("/saves", 21);
    request.onupgradeneeded = () => request.result.createObjectStore("FILE_DATA");
    request.onsuccess = () => {
      const tx = request.result.transaction("FILE_DATA", "readwrite");
      tx.objectStore("FILE_DATA").put({ timestamp: new Date(), mode: 33188, contents: new Uint8Array(contents) }, "/saves/VELHO.210");
      tx.oncomplete = () => { request.result.close(); done(); };
      tx.onerror = () => failed(tx.error);
    };
  }), bytes);
  await setup.close();
  const page = await openGame(kFast, { context });
  await untilAsked(page);
  assert.deepEqual(await page.$$eval("#saves option", (o) => o.map((e) => e.value)), ["VELHO.210"]);
  const downloads = fs.mkdtempSync(path.join(scratch, "downloads-"));
  assert.deepEqual([...(await download(page, "VELHO.210", downloads))], bytes);
  await context.close();
});
