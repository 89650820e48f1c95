// The page's league editor, "Your own league": the 32 clubs by division (name, nationality and
// colours, with a preview in the PC palette), their 16 players each and the 36 coaches, every
// cell checked as it is typed with the messages of `bolaro --import-league`. The league's three
// spreadsheet files are cut, checked and written by the game's own code, exported from the wasm
// (src/league_page.cpp); the page only shows them. The league is kept beside the saved games
// (/saves/league in the browser's storage); "Play with this league" writes its equipas.blr and
// treinad.blr there and starts the page again with the option ?league, which the page turns
// into --data /saves/league. Downloads: the three CSV files in one zip (fflate.js, vendored at
// build time, loaded by the page) or the two .blr files; uploads take either back.
// Hooks in index.html: this script before the page's own, a <section id="league-editor">, the
// call bolaroLeague.addArguments(args, options) where the game's arguments are made, and
// bolaroLeague.start(Module) once the runtime is up.
"use strict";
window.bolaroLeague = (() => {
  const leagueDir = "/saves/league";
  const scratchDir = "/tmp/league";
  const files = ["clubs.csv", "players.csv", "coaches.csv"];
  const headers = [
    ["order", "division", "name", "nationality", "text colour", "background colour"],
    ["club", "order", "name", "position", "nationality"],
    ["order", "name"],
  ];
  // The panel's words are texts.js's, in the page's language.
  const words = (key, ...args) => Bolaro.say(key, ...args);
  const colourNames = words("leColours").split(",");
  const positionNames = words("lePositions").split(",");
  const positions = ["gr", "df", "md", "av"].map((code, k) => [code, positionNames[k]]);

  let Module = null;
  let league = null;    // { clubs: [[order, division, name, nat, text, back] x 32], players: [...] x 512, coaches: [...] x 36 }
  let problems = [];    // { file, row, column, message } of the last check
  let chosen = 1;       // the club shown
  let root = null;      // the section
  let checkTimer = null;

  const el = (tag, props = {}, ...children) => {
    const e = Object.assign(document.createElement(tag), props);
    e.append(...children);
    return e;
  };

  // ----- the game's code
  // An exported function of src/league_page.cpp on strings, called at once: the game is in one
  // of its waits whenever the page runs, and these calls neither wait nor touch the game.
  function call(name, ...args) {
    const pointers = args.map((text) => {
      const size = Module.lengthBytesUTF8(text) + 1;
      const pointer = Module._malloc(size);
      Module.stringToUTF8(text, pointer, size);
      return pointer;
    });
    try {
      return Module.UTF8ToString(Module["_" + name](...pointers));
    } finally {
      pointers.forEach((pointer) => Module._free(pointer));
    }
  }

  function cellsOf(csv) {
    const rows = call("bolaroLeagueCells", csv);
    if (rows.startsWith("!")) return null;
    return rows.split("\n").filter((r, i, all) => i < all.length - 1).map((r) => r.split("\t"));
  }

  function csvOf(k) {
    const rows = [headers[k], ...[league.clubs, league.players, league.coaches][k]];
    return call("bolaroLeagueCsv", rows.map((r) => r.join("\t")).join("\n"));
  }

  const texts = () => [0, 1, 2].map(csvOf);

  function parseProblems(lines) {
    return lines.split("\n").filter((l) => l).map((line) => {
      const m = /^([^:]*):(?:(\d+):)?(?:(\d+):)? (.*)$/.exec(line);
      return m ? { file: m[1].replace(/^.*\//, ""), row: Number(m[2] || 0), column: Number(m[3] || 0), message: m[4], line }
               : { file: "", row: 0, column: 0, message: line, line };
    });
  }

  // The league of three spreadsheet texts in the editor's order: rows by club, player and coach
  // number, as the game writes them; texts with problems are refused with their problem lines.
  function canonical(csvTexts) {
    const found = call("bolaroLeagueWrite", ...csvTexts, scratchDir);
    if (found) return { problems: parseProblems(found) };
    return fromDataFiles(scratchDir);
  }

  function fromDataFiles(dir) {
    const out = call("bolaroLeagueRead", dir);
    if (out.startsWith("!")) return { problems: parseProblems(out.slice(1)) };
    const [clubs, players, coaches] = out.split("\f").map((t) => cellsOf(t).slice(1));
    return { league: { clubs, players, coaches } };
  }

  // ----- kept in the browser beside the saved games
  function store() {
    const FS = Module.FS;
    try { FS.mkdir(leagueDir); } catch (e) { /* there already */ }
    texts().forEach((t, k) => FS.writeFile(leagueDir + "/" + files[k], t));
    Module.page.persist(leagueDir);  // the page's store keeps the league beside the saves
  }

  function stored() {
    try {
      const [clubs, players, coaches] = files.map((f) => cellsOf(Module.FS.readFile(leagueDir + "/" + f, { encoding: "utf8" })).slice(1));
      if (clubs.length === 32 && players.length === 512 && coaches.length === 36) return { clubs, players, coaches };
    } catch (e) { /* none kept yet */ }
    return null;
  }

  // ----- checking
  function check() {
    problems = parseProblems(call("bolaroLeagueCheck", ...texts()));
    showProblems();
    store();
  }

  function checkSoon() {
    clearTimeout(checkTimer);
    checkTimer = setTimeout(check, 120);
  }

  // The cell's place in the files: file index, row (the header is 1) and column.
  const clubCell = (club, column) => ({ file: files[0], row: club + 1, column });
  const playerCell = (club, k, column) => ({ file: files[1], row: 16 * (club - 1) + k + 1, column });
  const coachCell = (c) => ({ file: files[2], row: c + 1, column: 2 });
  const key = (p) => `${p.file}:${p.row}:${p.column}`;
  const clubOfProblem = (p) => p.file === files[0] ? p.row - 1 : p.file === files[1] ? Math.floor((p.row - 2) / 16) + 1 : 0;

  function showProblems() {
    const byCell = new Map(problems.map((p) => [key(p), p.message]));
    for (const input of root.querySelectorAll("[data-cell]")) {
      const message = byCell.get(input.dataset.cell) || "";
      input.setAttribute("aria-invalid", message ? "true" : "false");
      const note = input.parentElement.querySelector(".le-problem");
      note.textContent = message;
      input.title = message;
    }
    for (const button of root.querySelectorAll(".le-club")) {
      const club = Number(button.dataset.club);
      button.classList.toggle("le-bad", problems.some((p) => clubOfProblem(p) === club));
    }
    const list = root.querySelector(".le-problems");
    list.replaceChildren(...problems.map((p) => el("li", { textContent: p.line })));
    const play = root.querySelector(".le-play");
    play.disabled = problems.length > 0;
    root.querySelector(".le-status").classList.toggle("le-bad-status", problems.length > 0);
    root.querySelector(".le-status").textContent = problems.length
      ? (problems.length === 1 ? words("leProblem") : words("leProblems", problems.length))
      : words("leReady");
  }

  // ----- the panel
  function field(label, value, cell, onInput, props = {}) {
    const input = el("input", { value, type: "text", ...props });
    input.dataset.cell = key(cell);
    input.setAttribute("aria-label", label);
    input.addEventListener("input", () => { onInput(input.value); checkSoon(); });
    return el("span", { className: "le-field" }, input, el("span", { className: "le-problem", role: "alert" }));
  }

  function colourSelect(label, value, count, cell, onChange) {
    const select = el("select");
    for (let c = 0; c < count; ++c) {
      const option = new Option(c + " " + colourNames[c], String(c));
      option.className = "b" + c + " f" + (c === 0 || c === 8 ? 15 : 0);
      select.append(option);
    }
    if (Number(value) >= count || !/^\d+$/.test(value)) select.append(new Option(value, value));
    select.value = value;
    select.dataset.cell = key(cell);
    select.setAttribute("aria-label", label);
    select.addEventListener("change", () => { onChange(select.value); checkSoon(); });
    return el("span", { className: "le-field" }, select, el("span", { className: "le-problem", role: "alert" }));
  }

  // A club's name in its own colours as the game draws it: the letters through the game's code
  // page, the colours through the page's palette classes.
  function preview(club) {
    const row = league.clubs[club - 1];
    return el("span", { className: `le-preview f${Number(row[4]) % 16} b${Number(row[5]) % 8}`,
                        textContent: call("bolaroLeagueShown", row[2]).padEnd(14, " ") });
  }

  function drawClubs() {
    const list = root.querySelector(".le-divisions");
    list.replaceChildren();
    for (let d = 1; d <= 4; ++d) {
      const group = el("div", { className: "le-division" }, el("h3", { textContent: words("leDivision", d) }));
      for (let club = 8 * (d - 1) + 1; club <= 8 * d; ++club) {
        const button = el("button", { type: "button", className: "le-club" }, preview(club));
        button.dataset.club = String(club);
        button.setAttribute("aria-pressed", String(club === chosen));
        button.addEventListener("click", () => { chosen = club; drawClubs(); drawClub(); showProblems(); });
        group.append(button);
      }
      list.append(group);
    }
  }

  function drawClub() {
    const club = chosen;
    const row = league.clubs[club - 1];
    const refreshPreview = () => {
      root.querySelector(".le-club-preview").replaceChildren(preview(club));
      const button = root.querySelector(`.le-club[data-club="${club}"]`);
      if (button) button.replaceChildren(preview(club));
    };
    const set = (column) => (value) => { row[column] = value; refreshPreview(); };
    const players = el("table", { className: "le-players" },
      el("thead", {}, el("tr", {}, ...["", words("leName"), words("lePosition"), words("leNationality")].map((t) => el("th", { textContent: t })))));
    const body = el("tbody");
    for (let k = 1; k <= 16; ++k) {
      const p = league.players[16 * (club - 1) + k - 1];
      const position = el("select");
      for (const [code, name] of positions) position.append(new Option(code + " " + name, code));
      if (!positions.some(([code]) => code === p[3])) position.append(new Option(p[3], p[3]));
      position.value = p[3];
      position.dataset.cell = key(playerCell(club, k, 4));
      position.setAttribute("aria-label", words("lePlayerPosition", k));
      position.addEventListener("change", () => { p[3] = position.value; checkSoon(); });
      body.append(el("tr", {},
        el("td", { textContent: String(k) }),
        el("td", {}, field(words("lePlayerName", k), p[2], playerCell(club, k, 3), (v) => { p[2] = v; })),
        el("td", {}, el("span", { className: "le-field" }, position, el("span", { className: "le-problem", role: "alert" }))),
        el("td", {}, field(words("lePlayerNationality", k), p[4], playerCell(club, k, 5), (v) => { p[4] = v; }, { size: 4 }))));
    }
    players.append(body);
    root.querySelector(".le-club-editor").replaceChildren(
      el("h3", {}, words("leClub", club, row[1]), el("span", { className: "le-club-preview" }, preview(club))),
      el("div", { className: "le-club-fields" },
        el("label", {}, words("leName") + " ", field(words("leClubName"), row[2], clubCell(club, 3), set(2), { size: 16 })),
        el("label", {}, words("leNationality") + " ", field(words("leClubNationality"), row[3], clubCell(club, 4), set(3), { size: 4 })),
        el("label", {}, words("leTextColour") + " ", colourSelect(words("leTextColourLabel"), row[4], 16, clubCell(club, 5), set(4))),
        el("label", {}, words("leBackground") + " ", colourSelect(words("leBackgroundLabel"), row[5], 8, clubCell(club, 6), set(5)))),
      players);
  }

  function drawCoaches() {
    const list = root.querySelector(".le-coaches ol");
    list.replaceChildren(...league.coaches.map((c, i) =>
      el("li", {}, field(words("leCoach", i + 1), c[1], coachCell(i + 1), (v) => { c[1] = v; }, { size: 18 }))));
  }

  function drawAll() {
    drawClubs();
    drawClub();
    drawCoaches();
    check();
  }

  // ----- files in and out
  // fflate.js (npm's fflate, copied beside the page by make web) is loaded by the page; the
  // downloads go through the page's own Bolaro.offer.
  const download = (name, bytes, type) => Bolaro.offer(new Blob([bytes], { type }), name);

  function say(text) { root.querySelector(".le-message").textContent = text; }

  function take(result, from) {
    if (result.problems) {
      problems = result.problems;
      say(problems.length === 1 ? words("leNotTakenOne", from) : words("leNotTaken", from, problems.length));
      root.querySelector(".le-problems").replaceChildren(...problems.map((p) => el("li", { textContent: p.line })));
      return;
    }
    league = result.league;
    say(words("leTaken", from));
    drawAll();
  }

  async function upload(fileList) {
    const chosenFiles = [...fileList];
    const byName = new Map(chosenFiles.map((f) => [f.name.toLowerCase(), f]));
    const zip = chosenFiles.find((f) => /\.zip$/i.test(f.name));
    if (zip) {
      let inside;
      try { inside = fflate.unzipSync(new Uint8Array(await zip.arrayBuffer())); } catch (e) { say(words("leNoZip", zip.name)); return; }
      const named = new Map(Object.entries(inside).map(([n, b]) => [n.replace(/^.*\//, "").toLowerCase(), b]));
      const missing = files.filter((f) => !named.has(f));
      if (missing.length) { say(words("leLacks", zip.name, missing.join(", "))); return; }
      take(canonical(files.map((f) => fflate.strFromU8(named.get(f)))), zip.name);
      return;
    }
    if (files.every((f) => byName.has(f))) {
      take(canonical(await Promise.all(files.map((f) => byName.get(f).text()))), files.join(", "));
      return;
    }
    if (byName.has("equipas.blr") && byName.has("treinad.blr")) {
      const FS = Module.FS;
      try { FS.mkdir(scratchDir + "-in"); } catch (e) { /* there already */ }
      for (const name of ["equipas.blr", "treinad.blr"])
        FS.writeFile(scratchDir + "-in/" + name, new Uint8Array(await byName.get(name).arrayBuffer()));
      take(fromDataFiles(scratchDir + "-in"), words("leBlrPair"));
      return;
    }
    say(words("leChoose"));
  }

  function build() {
    root.replaceChildren(
      el("details", { className: "le-panel" },
        el("summary", { textContent: words("leTitle") }),
        el("p", { className: "le-intro", textContent: words("leIntro") }),
        el("div", { className: "le-actions" },
          el("button", { type: "button", className: "le-play", textContent: words("lePlay") }),
          el("button", { type: "button", className: "le-zip", textContent: words("leZip") }),
          el("button", { type: "button", className: "le-blr", textContent: words("leBlr") }),
          el("label", { className: "upload" }, words("leUpload"),
            el("input", { type: "file", className: "le-upload", multiple: true, accept: ".zip,.csv,.blr" })),
          el("button", { type: "button", className: "le-shipped", textContent: words("leShipped") })),
        el("p", { className: "le-status", role: "status" }),
        el("p", { className: "le-message", role: "status" }),
        el("ul", { className: "le-problems" }),
        el("div", { className: "le-divisions" }),
        el("div", { className: "le-club-editor" }),
        el("details", { className: "le-coaches" }, el("summary", { textContent: words("leCoaches") }), el("ol"))));

    root.querySelector(".le-play").addEventListener("click", () => {
      const found = call("bolaroLeagueWrite", ...texts(), leagueDir);
      if (found) { problems = parseProblems(found); showProblems(); return; }
      Module.page.persist(leagueDir).then((kept) => {
        if (!kept) { say(words("leNotKept")); return; }
        const options = new URLSearchParams(location.search);
        options.set("league", "");
        location.search = options.toString().replace(/league=(&|$)/, "league$1");
      });
    });
    root.querySelector(".le-zip").addEventListener("click", () => {
      const t = texts();
      download("bolaro-league.zip", fflate.zipSync(Object.fromEntries(files.map((f, k) => [f, fflate.strToU8(t[k])]))), "application/zip");
    });
    root.querySelector(".le-blr").addEventListener("click", () => {
      const found = call("bolaroLeagueWrite", ...texts(), scratchDir);
      if (found) { say(words("leFixFirst")); return; }
      for (const name of ["equipas.blr", "treinad.blr"])
        download(name, Module.FS.readFile(scratchDir + "/" + name), "application/octet-stream");
    });
    root.querySelector(".le-upload").addEventListener("change", async (event) => {
      const list = event.target.files;
      await upload(list);
      event.target.value = "";
    });
    root.querySelector(".le-shipped").addEventListener("click", () => take(fromDataFiles("/data"), words("leShippedLeague")));
  }

  return {
    // ?league: the game reads the league kept in this browser.
    addArguments(args, options) {
      if (options.has("league")) args.push("--data", leagueDir);
    },
    // Once the runtime is up (the saved games, and with them the league, read from the browser).
    start(module) {
      Module = module;
      root = document.getElementById("league-editor");
      if (!root) return;
      root.setAttribute("aria-label", words("leTitle"));
      try { Module.FS.mkdir(scratchDir); } catch (e) { /* there already */ }
      build();
      const kept = stored();
      if (kept) { league = kept; drawAll(); return; }
      take(fromDataFiles("/data"), words("leShippedLeague"));
      say("");
    },
  };
})();
