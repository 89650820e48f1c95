// The page's "History" panel: charts of the human coaches' clubs by season, their place among
// the 32 clubs and their money, drawn as SVG from the history book beside a saved game
// (/saves/NAME.his, JSON Lines; docs/history_format.md). index.html gives it a container
// (#history) and calls bolaroHistory.refresh() whenever the game has written its files. Its words
// are texts.js's, in the page's language.
"use strict";
(() => {
  const savesDir = "/saves";
  const width = 360, height = 150, left = 44, right = 8, top = 18, bottom = 22;
  // Each coach's colour and its name in the note under the charts.
  const colours = [["#ff5", "yellow"], ["#5ff", "cyan"], ["#f5f", "magenta"], ["#5f5", "green"], ["#f55", "red"]];
  const say = Bolaro.say;
  const svgNs = "http://www.w3.org/2000/svg";

  // The finished seasons of a book's text; the season in progress and lines that do not read
  // are left out.
  function seasonsOf(text) {
    const seasons = [];
    for (const line of text.split("\n")) {
      if (!line) continue;
      try {
        const season = JSON.parse(line);
        if (season.book === 1 && Number.isInteger(season.season)) seasons.push(season);
      } catch (e) { /* a damaged line: the game sets such a book aside */ }
    }
    return seasons;
  }

  // Each human coach's seasons: [season, place 1..32 overall, money] where he had a club.
  function coachLines(seasons) {
    const lines = new Map();
    for (const s of seasons) {
      for (const c of s.coaches || []) {
        if (!lines.has(c.coach)) lines.set(c.coach, []);
        if (!c.club) continue;
        const club = (s.clubs || []).find((k) => k.club === c.club);
        lines.get(c.coach).push({ season: s.season, place: (c.division - 1) * 8 + c.place, money: club ? club.money : 0 });
      }
    }
    return lines;
  }

  function node(name, attributes, text) {
    const element = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (text !== undefined) element.textContent = text;
    return element;
  }

  // One chart: a line a coach through one point a season; value gives the point's height,
  // invert puts the smallest value at the top (first place).
  function chart(title, seasons, lines, value, invert, label) {
    const first = seasons[0].season, last = seasons[seasons.length - 1].season;
    const points = [...lines.values()].flat();
    let low = Math.min(...points.map(value)), high = Math.max(...points.map(value));
    if (!points.length) { low = 0; high = 1; }
    if (low === high) { low -= 1; high += 1; }
    const x = (season) => left + (last === first ? 0.5 : (season - first) / (last - first)) * (width - left - right);
    const y = (v) => {
      const share = (v - low) / (high - low);
      return top + (invert ? share : 1 - share) * (height - top - bottom);
    };
    const svg = node("svg", { viewBox: `0 0 ${width} ${height}`, role: "img", "aria-label": title, class: "history-chart" });
    svg.append(node("text", { x: left, y: 12, class: "history-title" }, title));
    svg.append(node("line", { x1: left, y1: height - bottom, x2: width - right, y2: height - bottom, class: "history-axis" }));
    svg.append(node("line", { x1: left, y1: top, x2: left, y2: height - bottom, class: "history-axis" }));
    svg.append(node("text", { x: left - 4, y: y(invert ? low : high) + 4, class: "history-tick", "text-anchor": "end" }, label(invert ? low : high)));
    svg.append(node("text", { x: left - 4, y: y(invert ? high : low) + 4, class: "history-tick", "text-anchor": "end" }, label(invert ? high : low)));
    svg.append(node("text", { x: left, y: height - 6, class: "history-tick" }, String(first)));
    svg.append(node("text", { x: width - right, y: height - 6, class: "history-tick", "text-anchor": "end" }, String(last)));
    [...lines.entries()].forEach(([coach, line], i) => {
      const colour = colours[i % colours.length][0];
      if (line.length > 1)
        svg.append(node("polyline", { points: line.map((p) => `${x(p.season)},${y(value(p))}`).join(" "), stroke: colour, class: "history-line" }));
      for (const p of line) {
        const dot = node("circle", { cx: x(p.season), cy: y(value(p)), r: 3, fill: colour, class: "history-point", "data-season": p.season, "data-coach": coach });
        dot.append(node("title", {}, say("bookPoint", coach, p.season, label(value(p)))));
        svg.append(dot);
      }
    });
    return svg;
  }

  function bookNames() {
    try {
      return window.Module.FS.readdir(savesDir).filter((n) => /\.his$/i.test(n)).sort();
    } catch (e) { return []; }
  }

  function readBook(name) {
    try {
      return window.Module.FS.readFile(savesDir + "/" + name, { encoding: "utf8" });
    } catch (e) { return ""; }
  }

  const panel = document.getElementById("history");
  if (!panel) return;
  const heading = document.createElement("h2");
  heading.textContent = say("history");
  panel.setAttribute("aria-label", say("history"));
  const choice = document.createElement("select");
  choice.setAttribute("aria-label", say("historyBook"));
  // A book goes with its saved game from one browser or terminal to another, as the .210 does.
  const download = document.createElement("button");
  download.textContent = say("downloadBook");
  const upload = document.createElement("label");
  upload.className = "upload";
  upload.textContent = say("uploadBook");
  const uploadInput = document.createElement("input");
  uploadInput.type = "file";
  uploadInput.accept = ".his";
  upload.append(uploadInput);
  const charts = document.createElement("div");
  charts.className = "history-charts";
  const note = document.createElement("p");
  note.className = "history-note";
  panel.append(heading, choice, download, upload, charts, note);

  function draw() {
    charts.replaceChildren();
    const seasons = seasonsOf(choice.value ? readBook(choice.value) : "");
    const lines = coachLines(seasons);
    if (!seasons.length || ![...lines.values()].some((line) => line.length)) {
      note.textContent = choice.value ? say("noSeason", choice.value) : say("noBook");
      return;
    }
    note.textContent = [...lines.keys()].map((coach, i) => coach + " (" + say(colours[i % colours.length][1]) + ")").join(", ");
    charts.append(chart(say("placeChart"), seasons, lines, (p) => p.place, true, (v) => String(v)));
    charts.append(chart(say("moneyChart"), seasons, lines, (p) => p.money, false, (v) => Math.round(v / 1000) + "k"));
  }

  // The books of the saved games; the automatic save's first, as it is the newest.
  function refresh() {
    const names = bookNames();
    const chosen = choice.value || (names.includes("AUTOSAVE.his") ? "AUTOSAVE.his" : names[0] || "");
    choice.replaceChildren(...names.map((n) => new Option(n, n)));
    if (names.includes(chosen)) choice.value = chosen;
    draw();
  }

  choice.addEventListener("change", draw);

  download.addEventListener("click", () => {
    if (choice.value) Bolaro.offer(new Blob([readBook(choice.value)], { type: "application/x-ndjson" }), choice.value);
  });

  // A book keeps its save's name in capitals, as the game writes it; only a plain NAME.his (the
  // save names' rule) of at most 64 MB is taken: the game checks what it holds when it loads the
  // save, and sets a damaged one aside.
  uploadInput.addEventListener("change", async (event) => {
    const file = event.target.files[0];
    event.target.value = "";
    if (!file) return;
    const name = file.name.replace(/\.his$/i, "").toUpperCase() + ".his";
    if (!/^[^\/\\. ]([^\/\\.]{0,6}[^\/\\. ])?\.his$/.test(name) || file.size > 64 << 20) {
      note.textContent = say("notBook", file.name);
      return;
    }
    window.Module.FS.writeFile(savesDir + "/" + name, new Uint8Array(await file.arrayBuffer()));
    await window.Module.page.persist(savesDir + "/" + name);
    choice.value = name;
    draw();
  });
  window.bolaroHistory = { refresh, seasonsOf, coachLines };
})();
