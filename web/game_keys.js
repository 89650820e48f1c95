// The page's side of the game's own key table and command line: which browser keys go to the
// game, and which options of the page's address become which of its arguments. BOLARO_KEYS and
// BOLARO_OPTIONS come from bolaro_keys.js, which make web writes from the game itself
// (bolaro --web-page-data), so the page keeps no copy of either. Loaded by index.html before
// its own script.
"use strict";

// Whether the game takes the browser key (KeyboardEvent.key) of a named key ("F1", "ArrowUp",
// "Enter"); typed characters are the page's own question.
function gameTakesKey(key) {
  return BOLARO_KEYS.some((k) => k.key === key);
}

// The command line of the page's address: ?seed=21&speed=4&M&cp860&lang=en is
// M --seed 21 --speed 4 --cp860 --lang en; other names are not passed on.
function gameArguments(search) {
  const params = new URLSearchParams(search);
  const args = [];
  for (const option of BOLARO_OPTIONS) {
    if (option.value) {
      const value = params.get(option.page);
      if (value) args.push(option.argument, value);
    } else if (params.has(option.page) && !args.includes(option.argument)) {
      args.push(option.argument);
    }
  }
  return args;
}
