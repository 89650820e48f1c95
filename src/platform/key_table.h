// The one table of the game's keys. Each key's PC scan code (or the byte of an ordinary key),
// the command code the command screens read, the office command it gives, where the office's
// help panel lists it, its token in a headless script, the browser key the page takes for it
// and what is typed after Ctrl+F to give it without a function key. Every reader of keys
// derives its answer from here: the command keys (screen/command_keys), the office and its help
// pages, the Ctrl+F fallback (platform/key_decoding), the script reader (platform/key_names),
// the page's keys (platform/web_keys, and the page itself through bolaro --web-page-data), the
// key test. Nothing numbers keys by arithmetic on another numbering.
// Included by those readers; calls nothing.
#pragma once

#include <string_view>

struct KeyRow {
    const char* script;   // the headless script's token ("<S-F1>"); null: scripts cannot type it
    const char* label;    // the key's name as the key test and the help show it ("Shift+F1")
    int character;        // the byte queued for an ordinary key (Enter 13); -1: an extended key
    int scanCode;         // the PC scan code queued after a 0 for an extended key; -1: ordinary
    int command;          // the command code pollCommandKey gives for it; -1: no command
    int officeSlot;       // the office command it is (index of office.commandEnabled); -1: none
    int helpPage;         // the help panel's page that lists it (1..4); 0: none
    int helpRow;          // and its row there (1..10)
    const char* browserKey;  // the browser's KeyboardEvent.key that gives it; null: none
    int browserModifiers;    // with the page's modifier bits: Shift 1, Ctrl 2, Alt 4
    const char* fallback;    // typed after Ctrl+F to give it ("s1" is Shift+F1); null: none
};

// script, label, character, scan code, command, office slot, help page, help row, browser key,
// browser modifiers, Ctrl+F fallback.
inline constexpr KeyRow kKeyTable[] = {
    {"<Enter>",  "Enter",      13,  -1,   13,   0,   0,  0,   "Enter",       0,  nullptr},
    {"<Esc>",    "Esc",        27,  -1,   27,   -1,  0,  0,   "Escape",      0,  nullptr},
    {"<Bksp>",   "Bksp",       8,   -1,   -1,   -1,  0,  0,   "Backspace",   0,  nullptr},
    {"<Tab>",    "Tab",        9,   -1,   -1,   -1,  0,  0,   "Tab",         0,  nullptr},
    {"<Home>",   "Home",       -1,  71,   207,  -1,  0,  0,   "Home",        0,  nullptr},
    {"<Up>",     "Cima",       -1,  72,   208,  -1,  0,  0,   "ArrowUp",     0,  nullptr},
    {"<PgUp>",   "PgUp",       -1,  73,   209,  -1,  0,  0,   "PageUp",      0,  nullptr},
    {"<Left>",   "Esquerda",   -1,  75,   204,  -1,  0,  0,   "ArrowLeft",   0,  nullptr},
    {"<Right>",  "Direita",    -1,  77,   206,  -1,  0,  0,   "ArrowRight",  0,  nullptr},
    {"<End>",    "End",        -1,  79,   201,  -1,  0,  0,   "End",         0,  nullptr},
    {"<Down>",   "Baixo",      -1,  80,   202,  -1,  0,  0,   "ArrowDown",   0,  nullptr},
    {"<PgDn>",   "PgDn",       -1,  81,   203,  -1,  0,  0,   "PageDown",    0,  nullptr},
    {"<F1>",     "F1",         -1,  59,   1,    1,   1,  1,   "F1",          0,  "1"},
    {"<F2>",     "F2",         -1,  60,   2,    2,   1,  2,   "F2",          0,  "2"},
    {"<F3>",     "F3",         -1,  61,   3,    3,   1,  3,   "F3",          0,  "3"},
    {"<F4>",     "F4",         -1,  62,   4,    4,   1,  4,   "F4",          0,  "4"},
    {"<F5>",     "F5",         -1,  63,   5,    5,   1,  5,   "F5",          0,  "5"},
    {"<F6>",     "F6",         -1,  64,   6,    6,   1,  6,   "F6",          0,  "6"},
    {"<F7>",     "F7",         -1,  65,   7,    7,   1,  7,   "F7",          0,  "7"},
    {"<F8>",     "F8",         -1,  66,   8,    8,   1,  8,   "F8",          0,  "8"},
    {"<F9>",     "F9",         -1,  67,   9,    9,   1,  9,   "F9",          0,  "9"},
    {"<F10>",    "F10",        -1,  68,   10,   10,  1,  10,  "F10",         0,  "0"},
    {"<S-F1>",   "Shift+F1",   -1,  84,   221,  11,  2,  1,   "F1",          1,  "s1"},
    {"<S-F2>",   "Shift+F2",   -1,  85,   222,  12,  2,  2,   "F2",          1,  "s2"},
    {"<S-F3>",   "Shift+F3",   -1,  86,   223,  13,  2,  3,   "F3",          1,  "s3"},
    {"<S-F4>",   "Shift+F4",   -1,  87,   224,  14,  2,  4,   "F4",          1,  "s4"},
    {"<S-F5>",   "Shift+F5",   -1,  88,   225,  15,  2,  5,   "F5",          1,  "s5"},
    {"<S-F6>",   "Shift+F6",   -1,  89,   226,  16,  2,  6,   "F6",          1,  "s6"},
    {"<S-F7>",   "Shift+F7",   -1,  90,   227,  17,  2,  7,   "F7",          1,  "s7"},
    {"<S-F8>",   "Shift+F8",   -1,  91,   228,  18,  2,  8,   "F8",          1,  "s8"},
    {"<S-F9>",   "Shift+F9",   -1,  92,   229,  19,  2,  9,   "F9",          1,  "s9"},
    {"<S-F10>",  "Shift+F10",  -1,  93,   230,  20,  2,  10,  "F10",         1,  "s0"},
    {"<C-F1>",   "Ctrl+F1",    -1,  94,   231,  21,  3,  1,   "F1",          2,  "c1"},
    {"<C-F2>",   "Ctrl+F2",    -1,  95,   232,  22,  3,  2,   "F2",          2,  "c2"},
    {"<C-F3>",   "Ctrl+F3",    -1,  96,   233,  23,  3,  3,   "F3",          2,  "c3"},
    {"<C-F4>",   "Ctrl+F4",    -1,  97,   234,  24,  3,  4,   "F4",          2,  "c4"},
    {"<C-F5>",   "Ctrl+F5",    -1,  98,   235,  25,  3,  5,   "F5",          2,  "c5"},
    {"<C-F6>",   "Ctrl+F6",    -1,  99,   236,  26,  3,  6,   "F6",          2,  "c6"},
    {"<C-F7>",   "Ctrl+F7",    -1,  100,  237,  27,  3,  7,   "F7",          2,  "c7"},
    {"<C-F8>",   "Ctrl+F8",    -1,  101,  238,  28,  3,  8,   "F8",          2,  "c8"},
    {"<C-F9>",   "Ctrl+F9",    -1,  102,  239,  29,  3,  9,   "F9",          2,  "c9"},
    {"<C-F10>",  "Ctrl+F10",   -1,  103,  240,  30,  3,  10,  "F10",         2,  "c0"},
    {"<A-F1>",   "Alt+F1",     -1,  104,  241,  31,  4,  1,   "F1",          4,  "a1"},
    {"<A-F2>",   "Alt+F2",     -1,  105,  242,  32,  4,  2,   "F2",          4,  "a2"},
    {"<A-F3>",   "Alt+F3",     -1,  106,  243,  33,  4,  3,   "F3",          4,  "a3"},
    {"<A-F4>",   "Alt+F4",     -1,  107,  244,  34,  4,  4,   "F4",          4,  "a4"},
    {"<A-F5>",   "Alt+F5",     -1,  108,  245,  35,  4,  5,   "F5",          4,  "a5"},
    {"<A-F6>",   "Alt+F6",     -1,  109,  246,  36,  4,  6,   "F6",          4,  "a6"},
    {"<A-F7>",   "Alt+F7",     -1,  110,  247,  37,  4,  7,   "F7",          4,  "a7"},
    {"<A-F8>",   "Alt+F8",     -1,  111,  248,  38,  4,  8,   "F8",          4,  "a8"},
    {"<A-F9>",   "Alt+F9",     -1,  112,  249,  39,  4,  9,   "F9",          4,  "a9"},
    {"<A-F10>",  "Alt+F10",    -1,  113,  250,  40,  4,  10,  "F10",         4,  "a0"},
    {nullptr,    "Alt+Bksp",   -1,  14,   0,    -1,  0,  0,   nullptr,       0,  nullptr},
    {nullptr,    "Shift+Tab",  -1,  15,   -1,   -1,  0,  0,   "Tab",         1,  nullptr},
    {nullptr,    "Insert",     -1,  82,   -1,   -1,  0,  0,   "Insert",      0,  nullptr},
    {nullptr,    "Delete",     -1,  83,   -1,   -1,  0,  0,   "Delete",      0,  nullptr},
    {nullptr,    "Centre",     -1,  76,   -1,   -1,  0,  0,   "Clear",       0,  nullptr},
};
inline constexpr int kKeyTableSize = sizeof kKeyTable / sizeof kKeyTable[0];

// The row of a key by its script token, at compile time only: a name not in the table does not
// compile (the loop runs past the table's end).
consteval const KeyRow& keyNamed(std::string_view script) {
    int i = 0;
    while (kKeyTable[i].script == nullptr || script != kKeyTable[i].script) ++i;
    return kKeyTable[i];
}

// The number of office commands: one past the highest office slot.
consteval int officeSlotCount() {
    int highest = -1;
    for (const KeyRow& row : kKeyTable)
        if (row.officeSlot > highest) highest = row.officeSlot;
    return highest + 1;
}

// The row of an extended key's scan code, or of an ordinary key's byte; null when none.
const KeyRow* keyOfScanCode(int scanCode);
const KeyRow* keyOfCharacter(int character);
// The row of a command code; null when none.
const KeyRow* keyOfCommand(int command);
// The row at a place of the office's help panel; null when nothing is there.
const KeyRow* keyAtHelp(int page, int row);
// The row a browser key with its modifiers gives; null when none.
const KeyRow* keyOfBrowserKey(std::string_view key, int modifiers);
// The row of a script token; null when none.
const KeyRow* keyOfScriptToken(std::string_view token);
