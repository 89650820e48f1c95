// The page's reader mode (?reader, or the "Screen reader" box on the page): for a player who
// listens with a screen reader. The game says, each time it asks for a key, the rows that
// changed since it last asked (the field being typed or the chooser's name last, marked "→"),
// and during a live match day only its goals, half time and full time (src/platform/
// web_presenter.cpp calls window.bolaroReader.say). Those lines go to a polite live region
// (role "log"), and the grid of cells is hidden from the screen reader, so nothing is read twice.
// The function-key buttons are named by the key and, where the screen shows one, what it does
// ("F3, 4-4-2" in the office, "F1, Shift+F1 Calendário" on its next help page). Without the
// mode the page is as it is without this file.
"use strict";
(() => {
  const screen = document.getElementById("screen");
  const log = document.getElementById("reader-log");
  const box = document.getElementById("reader");
  if (!screen || !log || !box) return;
  const kKept = 50;  // the batches the log keeps for reading back

  // Off the screen for the eye, in place for the screen reader.
  Object.assign(log.style, { position: "absolute", width: "1px", height: "1px", overflow: "hidden",
                             clip: "rect(0 0 0 0)", clipPath: "inset(50%)", whiteSpace: "nowrap" });

  let on = new URLSearchParams(location.search).has("reader");

  function apply() {
    box.checked = on;
    if (on) screen.setAttribute("aria-hidden", "true");
    else screen.removeAttribute("aria-hidden");
    if (!on) log.replaceChildren();
  }

  // The function keys that the shown screen names: "F3 4-4-2", "F1  Substituir", and on the
  // office's other help pages "Shift+F1 Calendário", which the button does with Shift held.
  function nameButtons() {
    const meanings = {};
    for (const row of screen.textContent.split("\n"))
      for (const m of row.matchAll(/(?:^|[\s│║])((?:Shift|Ctrl|Alt)\+)?F(10|[1-9]) +([^\s│║](?:[^│║]*[^\s│║])?)/g))
        if (!(m[2] in meanings)) meanings[m[2]] = (m[1] ? `${m[1]}F${m[2]} ` : "") + m[3].replace(/ {2,}.*$/, "");
    // Only the function keys: the other buttons keep the names app.js gave them ("Bksp" for ⌫).
    for (const button of document.querySelectorAll("#keys button.fkey")) {
      const n = button.dataset.key.slice(1);
      if (meanings[n]) button.setAttribute("aria-label", `${button.dataset.key}, ${meanings[n]}`);
      else button.removeAttribute("aria-label");
    }
  }

  // One batch of lines, a paragraph each; kind 0 the changed rows, 1 a live match's news.
  function say(text, kind) {
    if (!on) return;
    const batch = document.createElement("div");
    batch.className = kind === 0 ? "rows" : "news";
    for (const line of text.split("\n")) {
      const p = document.createElement("p");
      p.textContent = line;
      batch.append(p);
    }
    log.append(batch);
    while (log.children.length > kKept) log.firstElementChild.remove();
    if (kind === 0) {
      window.Bolaro?.flushRows?.();  // the page lays rows out lazily: the screen asked about first
      nameButtons();
    }
  }

  box.addEventListener("change", () => {
    on = box.checked;
    apply();
    if (on) nameButtons();
    screen.focus();
  });
  apply();
  window.bolaroReader = { say };
})();
