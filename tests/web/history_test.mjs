// make web-test, the history panel: a book written by the terminal game (a human coach's four
// seasons) put among the page's saved games, the panel's charts of place and money with one
// point a finished season, and the history screen opened by Ctrl+F6 in the page's office.
// node tests/web/history_test.mjs BUILD_WEB_DIR NATIVE_BINARY DATA_DIR
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { browser, origin, serveAndBrowse, untilAsked } from "./harness.mjs";

const [webDir, nativeBinary, dataDir] = process.argv.slice(2).map((p) => path.resolve(p));
const kSeasons = 4;  // the finished seasons of the book below, Ana at a club in each

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "bolaro-history-test-"));
serveAndBrowse(webDir, scratch);

// A human coach's game on seed 5, its automatic save and book in a directory of its own.
function nativeGame() {
  const dir = fs.mkdtempSync(path.join(scratch, "native-"));
  const keys = ['"N" "Ana" <Enter> <Enter>', ...Array(300).fill('<A-F3> <Esc> "N"')].join("\n") + "\n";
  execFileSync(nativeBinary, ["--data", dataDir, "--seed", "5", "--script", "-"], { cwd: dir, input: keys });
  return dir;
}

test("the History panel draws one point a finished season, and Ctrl+F6 opens the history screen", async () => {
  const dir = nativeGame();
  const book = fs.readFileSync(path.join(dir, "AUTOSAVE.his"), "utf8");
  const finished = book.split("\n").filter((line) => line.includes('"season":'));
  assert.equal(finished.length, kSeasons);

  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1900, height: 900 });
  page.on("pageerror", (error) => console.log("page error:", error.message));
  await page.goto(`${origin}/index.html?seed=5&speed=1000`);
  await untilAsked(page);
  assert.match(await page.$eval("#history", (e) => e.textContent), /Ainda não há livro de história/);

  // The save and its book uploaded, each by its own button; the panel is drawn again whenever
  // the game's files are stored.
  await (await page.$("#upload")).uploadFile(path.join(dir, "AUTOSAVE.210"));
  await (await page.$("#history input[type=file]")).uploadFile(path.join(dir, "AUTOSAVE.his"));
  await page.waitForFunction(() => document.querySelectorAll("#history svg.history-chart").length === 2, { timeout: 10000 });
  const charts = await page.$$eval("#history svg.history-chart", (svgs) => svgs.map((svg) => ({
    title: svg.getAttribute("aria-label"),
    seasons: [...svg.querySelectorAll("circle.history-point")].map((c) => Number(c.dataset.season)),
    coaches: [...new Set([...svg.querySelectorAll("circle.history-point")].map((c) => c.dataset.coach))],
    lines: svg.querySelectorAll("polyline").length,
  })));
  assert.deepEqual(charts.map((c) => c.title), ["Lugar entre os 32 clubes", "Dinheiro"]);
  for (const chart of charts) {
    assert.deepEqual(chart.seasons, [1, 2, 3, 4], chart.title);
    assert.deepEqual(chart.coaches, ["Ana"]);
    assert.equal(chart.lines, 1);
  }
  await page.screenshot({ path: path.join(os.tmpdir(), "bolaro-history-panel.png") });
  // The book downloaded is the book uploaded, byte for byte, under its name.
  const downloaded = await page.evaluate(async () => {
    let link = null;
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () { link = this; };
    [...document.querySelectorAll("#history button")].find((b) => b.textContent === "Descarregar .his").click();
    HTMLAnchorElement.prototype.click = click;
    return { name: link.download, text: await (await fetch(link.href)).text() };
  });
  assert.deepEqual(downloaded, { name: "AUTOSAVE.his", text: book });

  // The same book in the game: loaded, then Ctrl+F6 in the office.
  for (const key of ["S", "Enter", ..."AUTOSAVE", "Enter"]) { await untilAsked(page); await page.keyboard.press(key); }
  for (let i = 0; i < 60; ++i) {
    await untilAsked(page);
    if ((await page.$eval("#screen", (e) => e.textContent)).includes("Dinheiro:")) break;
    await page.keyboard.press("Escape");  // no offer at the other clubs' auctions
  }
  await untilAsked(page);
  await page.keyboard.down("Control"); await page.keyboard.press("F6"); await page.keyboard.up("Control");
  await page.waitForFunction(() => document.getElementById("screen").textContent.includes("HISTORIAL - TEMPORADA 4 / 4"),
                             { timeout: 30000 });
  await page.screenshot({ path: path.join(os.tmpdir(), "bolaro-history-screen.png") });
  await context.close();
});
