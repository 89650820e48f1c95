// The headless presenter: a script stands in for the person at the keyboard. Tokens are read
// one at a time, only when the game asks for a key, so a driver can write a line, read the
// dump it produces, and decide what to type next.
#include "platform/headless_presenter.h"

#include <cctype>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/host.h"
#include "platform/key_names.h"
#include "platform/keyboard.h"

namespace {

enum class TokenKind {
    Keys,        // bytes for the keyboard queue
    ScreenDump,  // @screen
    AttrDump,    // @attrs
    End,         // the script has no more tokens
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::vector<std::uint8_t> bytes;  // the keys of a Keys token
    bool typed = false;               // a "text": one key per byte, handed over one at a time
};

struct HeadlessState {
    std::FILE* script = nullptr;  // where the tokens come from
    std::FILE* out = stdout;      // where the dumps go
    long traceWaitsMs = 0;        // waits at least this long are dumped first; 0 = none
    bool simulation = false;      // --simulate: no dumps, and no key may be asked for past the answers
    bool finalDumpWritten = false;  // the final dump is written once, however the run ends
    int scriptLine = 1;           // line of the script being read, for error messages
    int screenDumps = 0;          // @screen dumps written so far
    int attrDumps = 0;            // @attrs dumps written so far
    int waitDumps = 0;            // --trace-waits dumps written so far
    std::vector<std::uint8_t> typing;  // the characters of a "text" not yet handed to the game
    std::size_t typed = 0;        // how many of them the game has been given
} hs;

[[noreturn]] void scriptError(const std::string& message) {
    std::fprintf(stderr, "bolaro: script line %d: %s\n", hs.scriptLine, message.c_str());
    exitProgram(2);
}

int nextChar() {
    int c = std::fgetc(hs.script);
    if (c == '\n') ++hs.scriptLine;
    return c;
}

void putBack(int c) {
    if (c == EOF) return;
    if (c == '\n') --hs.scriptLine;
    std::ungetc(c, hs.script);
}

// A script that cannot be read (a directory, an I/O error) must not pass for one that ended.
int checkedEnd() {
    if (std::ferror(hs.script)) scriptError("the script cannot be read");
    return EOF;
}

// Skips white space and comments; returns the first character of the next token, or EOF.
int firstCharOfToken() {
    for (;;) {
        int c = nextChar();
        if (c == EOF) return checkedEnd();
        if (c == '#') {
            while (c != '\n' && c != EOF) c = nextChar();
            if (c == EOF) return checkedEnd();
            continue;
        }
        if (!std::isspace(c)) return c;
    }
}

// The rest of a "text" token, after its opening quote: the characters typed, as CP437.
Token readQuotedText() {
    int line = hs.scriptLine;
    std::string utf8;
    for (;;) {
        int c = nextChar();
        if (c == EOF) {
            hs.scriptLine = line;
            scriptError("a quoted text has no closing quote");
        }
        if (c == '"') break;
        if (c == '\\') {
            c = nextChar();
            if (c != '"' && c != '\\') scriptError("only \\\" and \\\\ may follow a backslash in a quoted text");
        }
        utf8.push_back(static_cast<char>(c));
    }
    std::string cp437;
    if (!utf8ToCp437(utf8.data(), utf8.size(), cp437)) {
        hs.scriptLine = line;  // a text that runs over lines is reported where it began
        scriptError("the text \"" + utf8 + "\" has a character that code page 437 cannot show");
    }
    Token token;
    token.kind = TokenKind::Keys;
    token.bytes.assign(cp437.begin(), cp437.end());
    token.typed = true;
    return token;
}

// A bare word: a named key or a dump request. It ends at white space, a comment or the end.
Token readWord(int first) {
    int line = hs.scriptLine;
    std::string word(1, static_cast<char>(first));
    for (;;) {
        int c = nextChar();
        if (c == EOF || std::isspace(c)) break;
        if (c == '#' || c == '"') {
            putBack(c);
            break;
        }
        word.push_back(static_cast<char>(c));
    }
    Token token;
    if (word == "@screen") {
        token.kind = TokenKind::ScreenDump;
    } else if (word == "@attrs") {
        token.kind = TokenKind::AttrDump;
    } else if (keyNameToBytes(word, token.bytes)) {
        token.kind = TokenKind::Keys;
    } else {
        hs.scriptLine = line;  // the word belongs to the line it started on
        scriptError("unknown token \"" + word + "\" (keys are \"text\" or <Name>, dumps @screen and @attrs)");
    }
    return token;
}

Token readToken() {
    int c = firstCharOfToken();
    if (c == EOF) return Token{};
    if (c == '"') return readQuotedText();
    return readWord(c);
}

void writeScreenLines(std::FILE* out) {
    const ConsoleCell* cells = consoleCells();
    for (int y = 0; y < kScreenHeight; ++y) {
        std::string line;
        for (int x = 0; x < kScreenWidth; ++x) appendUtf8(displayGlyph(cells[y * kScreenWidth + x].character), line);
        line.push_back('\n');
        std::fputs(line.c_str(), out);
    }
}

// A wait that nobody can answer during a simulation: show where it stopped and give up.
[[noreturn]] void simulationStuck() {
    std::fputs("bolaro: the simulation stopped at a screen that waits for a key:\n", stderr);
    writeScreenLines(stderr);
    exitProgram(1);
}

// Acts on dump tokens until a key token is found, then queues its key. The characters of a
// text are handed over one per request, as a person types them: the game discards typeahead
// (a line field keeps only the last key typed after each character), which would otherwise
// swallow all but the first of them.
void deliverNextKey() {
    if (hs.typed < hs.typing.size()) {
        keyboardPush(hs.typing[hs.typed++]);
        return;
    }
    for (;;) {
        Token token = readToken();
        switch (token.kind) {
            case TokenKind::ScreenDump:
                headlessWriteScreenDump(hs.out, std::to_string(++hs.screenDumps).c_str());
                break;
            case TokenKind::AttrDump:
                headlessWriteAttrDump(hs.out, std::to_string(++hs.attrDumps).c_str());
                break;
            case TokenKind::Keys:
                if (token.bytes.empty()) break;  // "" types nothing; the game still waits
                if (token.typed) {
                    hs.typing = token.bytes;
                    hs.typed = 1;
                    keyboardPush(hs.typing[0]);
                    return;
                }
                for (std::uint8_t b : token.bytes) keyboardPush(b);  // an extended key comes whole
                return;
            case TokenKind::End:
                if (hs.simulation) simulationStuck();
                exitProgram(0);  // writes the final dump
        }
    }
}

void startWith(std::FILE* script, long traceWaitsMs, bool simulation) {
    hs = HeadlessState{};
    hs.script = script;
    hs.traceWaitsMs = traceWaitsMs;
    hs.simulation = simulation;
}

}  // namespace

void headlessStart(std::FILE* script, long traceWaitsMs) { startWith(script, traceWaitsMs, false); }

void headlessStartSimulation(std::FILE* answers) { startWith(answers, 0, true); }

void headlessSetOutput(std::FILE* out) { hs.out = out; }

void headlessWaitForKey() { deliverNextKey(); }

void headlessPollKey() { deliverNextKey(); }

void headlessBeforeWait(long ms) {
    if (hs.simulation || hs.traceWaitsMs <= 0 || ms < hs.traceWaitsMs) return;
    std::fprintf(hs.out, "--- wait %d %ld ---\n", ++hs.waitDumps, ms);
    writeScreenLines(hs.out);
    std::fflush(hs.out);
}

void headlessFinalDump() {
    if (hs.simulation || hs.finalDumpWritten) return;
    hs.finalDumpWritten = true;
    headlessWriteScreenDump(hs.out, "end");
    headlessWriteAttrDump(hs.out, "end");
}

void headlessWriteScreenDump(std::FILE* out, const char* label) {
    std::fprintf(out, "--- screen %s ---\n", label);
    writeScreenLines(out);
    std::fflush(out);
}

void headlessWriteAttrDump(std::FILE* out, const char* label) {
    static const char kHex[] = "0123456789abcdef";
    std::fprintf(out, "--- attrs %s ---\n", label);
    const ConsoleCell* cells = consoleCells();
    for (int y = 0; y < kScreenHeight; ++y) {
        std::string line;
        for (int x = 0; x < kScreenWidth; ++x) {
            std::uint8_t a = cells[y * kScreenWidth + x].attribute;
            line.push_back(kHex[a >> 4]);
            line.push_back(kHex[a & 15]);
        }
        line.push_back('\n');
        std::fputs(line.c_str(), out);
    }
    std::fflush(out);
}
