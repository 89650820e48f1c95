// The curses key reader shared by the terminal presenter and the plain presenter: one path from
// what curses reads to the DOS keyboard queue, the differences being the front end's table.
#include "platform/terminal_key_reader.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <langinfo.h>

#include "platform/key_queue.h"

namespace {

void queueKey(KeyReader& reader, DosKey key) {
    if (key.code < 0 || !reader.actions->keysAccepted()) return;
    if (key.extended)
        keyboardPushExtended(static_cast<std::uint8_t>(key.code));
    else
        keyboardPush(static_cast<std::uint8_t>(key.code));
}

void cancelPrefix(KeyReader& reader) {
    reader.prefix.stage = 0;
    if (reader.actions->beepsCancelledPrefix) beep();
}

void handleKeyCode(KeyReader& reader, int keyCode) {
    if (keyCode == KEY_RESIZE) {
        reader.actions->resized();
        return;
    }
    DosKey key = dosKeyOfKeyCode(keyCode, reader.numbering);
    if (reader.prefix.stage != 0) {
        cancelPrefix(reader);  // a function key after Ctrl+F is not part of the prefix
        return;
    }
    queueKey(reader, key);
}

void handleCharacter(KeyReader& reader, char32_t typed);

// An Esc, unless an ordinary character came with it at once: that pair is Alt with a key on a
// terminal whose Alt sends ESC first (no person types Esc and a letter within the escape delay).
// The game has no use for Alt with a letter, and its ESC must not act as Esc.
void handleEscape(KeyReader& reader) {
    wtimeout(stdscr, 0);
    wint_t next;
    int got = wget_wch(stdscr, &next);
    if (got == OK && next >= 32 && next != kKeyDelete) return;
    queueKey(reader, DosKey{false, kKeyEsc});
    if (got == KEY_CODE_YES)
        handleKeyCode(reader, static_cast<int>(next));
    else if (got == OK)
        handleCharacter(reader, static_cast<char32_t>(next));
}

void handleCharacter(KeyReader& reader, char32_t typed) {
    switch (typed) {
        case kCtrlC: reader.interrupted = true; return;
        case kCtrlL: reader.actions->showAgain(); return;
        case kCtrlZ: reader.actions->suspend(); return;
        default: break;
    }
    int scanCode = 0;
    switch (prefixFeed(reader.prefix, typed, scanCode)) {
        case PrefixStep::NotMine: break;
        case PrefixStep::Pending: return;
        case PrefixStep::Complete: queueKey(reader, DosKey{true, scanCode}); return;
        case PrefixStep::Cancelled:
            if (reader.actions->beepsCancelledPrefix) beep();
            return;
    }
    if (typed == kKeyEsc)
        handleEscape(reader);
    else
        queueKey(reader, dosKeyOfCharacter(typed));
}

}  // namespace

void chooseUtf8Characters() {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0)) return;
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

void keyReaderStart(KeyReader& reader, const KeyReaderActions& actions) {
    reader.actions = &actions;
    terminalDefineKeySequences();
    reader.numbering = terminalFunctionKeyNumbering();
    reader.prefix = {};
    reader.interrupted = false;
}

bool keyReaderReadOne(KeyReader& reader, int timeoutMs) {
    wtimeout(stdscr, timeoutMs);
    wint_t event;
    int got = wget_wch(stdscr, &event);
    if (got == KEY_CODE_YES)
        handleKeyCode(reader, static_cast<int>(event));
    else if (got == OK)
        handleCharacter(reader, static_cast<char32_t>(event));
    return got != ERR;
}

void keyReaderReadWaiting(KeyReader& reader) {
    while (keyReaderReadOne(reader, 0)) {
    }
}
