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
import { browser, origin, serveAndBrowse, untilAsked } from "./harness.mjs";

const [webDir, nativeBinary, dataDir] = process.argv.slice(2).map((p) => path.resolve(p));
const kSeed = 21;
const kFast = `seed=${kSeed}&speed=1000`;  // every wait a thousand times shorter

// A new game with one coach, Ana, up to her first office (the opening auctions passed by).
const kToOffice = ['"N"', '"A"', '"n"', '"a"', "<Enter>", "<Enter>", ...Array(12).fill("<Enter>")];

// ----- the terminal game, headless

// The dumps of the native game on a script, in a directory of its own (where it saves).
function nativeRun(tokens, { dir = fs.mkdtempSync(path.join(os.tmpdir(), "bolaro-native-")), traceWaits = 0,
                            data = dataDir } = {}) {
  const args = ["--data", data, "--seed", String(kSeed), "--script", "-"];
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

// A page of its own storage (a fresh browser context), loaded with the page options.
async function openGame(options = kFast) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1000, height: 720 });
  page.on("pageerror", (error) => console.log("page error:", error.message));
  await page.goto(`${origin}/index.html?${options}`);
  return page;
}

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
  await page.waitForFunction(() => document.getElementById("message").textContent.includes("The game has ended (status 1)"));
  await page.browserContext().close();
});

test("Shift, Ctrl and Alt function keys, the Ctrl+F fallback and the button row reach the game", async () => {
  const cases = [
    { name: "Shift+F1", keys: ["<S-F1>"], native: ["<S-F1>"] },
    { name: "Ctrl+F3", keys: ["<C-F3>"], native: ["<C-F3>"] },
    { name: "Alt+F4", keys: ["<A-F4>"], native: ["<A-F4>"] },
    { name: "Ctrl+F, s, 1", keys: ["^F", '"s"', '"1"'], native: ["<S-F1>"] },
    { name: "Ctrl+F, a, 4", keys: ["^F", '"a"', '"4"'], native: ["<A-F4>"] },
    { name: "buttons Shift, F1", buttons: ["Shift", "F1"], native: ["<S-F1>"] },
    { name: "buttons Alt, F4", buttons: ["Alt", "F4"], native: ["<A-F4>"] },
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
      for (const label of c.buttons) {
        await untilAsked(page);
        const button = await page.evaluateHandle(
            (text) => [...document.querySelectorAll("#keys button")].find((b) => b.textContent === text), label);
        await button.asElement().click();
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
  assert.match(await screenText(page), /cannot run WebAssembly/);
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
  await page.waitForFunction(() => document.getElementById("message").textContent.includes("(status 2)"));
  assert.match(await page.$eval("#message", (e) => e.textContent), /^--speed .*The game has ended \(status 2\)/);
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

test("?reader: the live region says the terminal's changed rows after each key, a match day only at its goals, half time and full time", async () => {
  const steps = ["", ...kToOffice];  // the title, then each key up to the office
  const native = nativeRun(steps.flatMap((t) => (t ? [t, "@screen @attrs"] : ["@screen @attrs"])));
  const page = await openGame(`${kFast}&reader`);
  await page.waitForSelector("#reader-log");
  await noteBatches(page);
  assert.equal(await page.$eval("#screen", (e) => e.getAttribute("aria-hidden")), "true");
  assert.equal(await page.$eval("#reader", (e) => e.checked), true);
  assert.equal(await page.$eval("#reader-log", (e) => `${e.getAttribute("role")} ${e.getAttribute("aria-live")}`), "log polite");

  let before = null, beforeFocus = -1;
  for (let k = 0; k < steps.length; ++k) {
    if (steps[k]) await press(page, steps[k]);
    await untilAsked(page);
    const now = nativeScreen(native, k + 1).text, focus = await cursorCell(page);
    const lines = expectedLines(before, beforeFocus, now, focus);
    const batches = await takeBatches(page);
    assert.deepEqual(batches, lines.length ? [{ kind: "rows", lines }] : [], `after ${k} keys (${steps[k] || "the title"})`);
    before = now;
    beforeFocus = focus;
  }
  const office = nativeScreen(native, steps.length).text;
  assert.ok(office.includes("TACTICAS"), office);
  const label = (key) => page.$eval(`#keys button[data-key=${key}]`, (b) => b.getAttribute("aria-label"));
  assert.equal(await label("F3"), "F3, 4-4-2");
  await press(page, "<Enter>");  // the office's next help page: the championship's keys
  await untilAsked(page);
  assert.equal(await label("F2"), "F2, Shift+F2 Resultados");
  assert.equal(await label("F4"), null, "a key the page does not offer keeps its plain name");
  await takeBatches(page);

  // The match day: F3, an auction passed by, the live matches to half time; Esc, the second half.
  await pressAll(page, ["<F3>", "<Enter>"]);
  await untilAsked(page);
  await press(page, "<Esc>");
  await untilAsked(page);
  const day = (await takeBatches(page)).slice(1);  // after the auction's rows
  const goal = /^(\d+)' GOLO (.+) (\d+), (.+) (\d+)$/;  // the scoring club first
  const halfTime = day.findIndex((b) => b.lines[0] === "INTERVALO");
  const fullTime = day.findIndex((b) => b.lines[0] === "FIM DO JOGO");
  assert.ok(halfTime > 0 && fullTime > halfTime, JSON.stringify(day.map((b) => b.lines[0])));
  assert.deepEqual(day.map((b) => b.kind),
                   [...Array(halfTime).fill("news"), "news", "rows", ...Array(fullTime - halfTime - 2).fill("news"), "news", "rows"]);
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
  const name = 'input[aria-label="club name"]';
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
  await typeInto(page, 'input[aria-label="club name"]', "Águias S. João");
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
  await page.waitForFunction(() => document.querySelector(".le-message").textContent.includes("was not taken"), { polling: 20 });
  assert.deepEqual(await page.$$eval(".le-problems li", (items) => items.map((e) => e.textContent)),
                   ["clubs.csv:2:5: the text colour 16 is outside 0..15"]);
  assert.equal(await page.$eval('.le-club[data-club="1"]', (e) => e.textContent.trim()), "FC Alcarva");
  fs.writeFileSync(path.join(unzipped, "clubs.csv"), fs.readFileSync(path.join(unzipped, "clubs.csv"), "utf8").replace(",16,4", ",15,4"));
  await (await page.$(".le-upload")).uploadFile(...["clubs.csv", "players.csv", "coaches.csv"].map((n) => path.join(unzipped, n)));
  await page.waitForFunction(() => document.querySelector('.le-club[data-club="1"]').textContent.trim() === "Alcarva, FC", { polling: 20 });
  assert.equal(await page.$eval(".le-problems", (e) => e.textContent), "");
  await page.browserContext().close();
});
