// make web-test, what every page test needs: the web build served on 127.0.0.1, one headless
// Chromium for the whole file, and the wait for the game to ask for a key.
// Imported by web_test.mjs and history_test.mjs; calls node's http server and puppeteer-core.
import { after, before } from "node:test";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import puppeteer from "puppeteer-core";

// The page's address and the browser, set before the first test of the file runs.
export let origin, browser;

// Chromium is the one on PATH (chromium, chromium-browser, google-chrome) or CHROMIUM=path.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch { /* the next one */ }
  }
  throw new Error("no Chromium found: install Debian's chromium or set CHROMIUM=path");
}

const kTypes = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                 ".css": "text/css", ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json" };

// Before the file's tests: webDir served (nothing outside it), and Chromium started with its
// profile in scratch; after them both stopped and scratch removed.
let servedDir;

// A static server of the web build on 127.0.0.1 at a free port (nothing outside the build is
// served); resolves to it and its origin. A test that cuts the network serves its own.
export async function serve(webDir = servedDir) {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, "http://127.0.0.1").pathname.replace(/\/$/, "/index.html");
    const file = path.join(webDir, path.normalize(name));
    if (!file.startsWith(webDir + path.sep)) { response.writeHead(403).end(); return; }
    fs.readFile(file, (error, bytes) => {
      if (error) { response.writeHead(404).end(); return; }
      response.writeHead(200, { "content-type": kTypes[path.extname(file)] || "application/octet-stream" }).end(bytes);
    });
  });
  await new Promise((ready) => server.listen(0, "127.0.0.1", ready));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

export function serveAndBrowse(webDir, scratch) {
  let server;
  servedDir = webDir;
  before(async () => {
    ({ server, origin } = await serve(webDir));
    // The machine's network is closed: nothing of Chromium's own may try to reach out.
    // Two tabs of one browser play one game: the one in the background keeps its timers' pace.
    const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--disable-background-timer-throttling",
                  "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows"];
    if (process.getuid?.() === 0) args.push("--no-sandbox");  // Chromium refuses to start as root otherwise
    browser = await puppeteer.launch({ executablePath: findChromium(), headless: false, args,
                                       userDataDir: fs.mkdtempSync(path.join(scratch, "profile-")) });
  });
  after(async () => {
    await browser?.close();
    server?.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  });
}

// Until the game asks for a key, as the headless game hands over a script key only then.
export async function untilAsked(page) {
  await page.waitForFunction(() => window.Module?.page?.asking === true, { timeout: 120000, polling: 5 });
}
