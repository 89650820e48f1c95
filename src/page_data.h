// The web page's data from the game itself (bolaro --web-page-data, which make web writes to
// build-web/bolaro_keys.js): the browser keys the game takes, from the key table, and the page
// options it passes on as arguments, from the command line's table. The page (web/index.html
// with web/game_keys.js) holds no copy of either.
// Called by main; calls the key table and the command line's page options.
#pragma once

#include <string>

// "const BOLARO_KEYS = [...];\nconst BOLARO_OPTIONS = [...];\n", each key as
// {"key": KeyboardEvent.key, "modifiers": Shift 1 | Ctrl 2 | Alt 4, "name": its label,
// "token": its script token without the brackets ("S-F1"), or null} and each
// option as {"page": its name in the address, "argument": the command line's, "value": whether
// it takes one}.
std::string pageDataScript();
