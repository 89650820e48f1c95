// Reading script tokens. Characters are taken one at a time so that a stream is never read
// past the token the game is waiting for: a driver writes a line and reads the dumps it gives.
#include "platform/script_tokens.h"

#include "platform/codepage.h"
#include "platform/key_names.h"

namespace {

constexpr int kEnd = -1;        // the script has ended
constexpr int kReadError = -2;  // the stream failed: not the same as an ended script
constexpr int kMaxTextCharacters = 4096;  // a quoted text longer than this is no typing
constexpr int kMaxWordLength = 64;        // the longest key name is a few characters
constexpr std::size_t kMaxQuoted = 32;    // bytes of a faulty token quoted in its message

// A faulty token as its message shows it: at most kMaxQuoted bytes, cut at a character's start,
// control characters as '?', and "..." when it was cut.
std::string shownInMessage(const std::string& text) {
    std::size_t end = text.size();
    bool cut = end > kMaxQuoted;
    if (cut) {
        end = kMaxQuoted;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    }
    std::string shown;
    for (std::size_t i = 0; i < end; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        shown.push_back(c < 32 || c == 127 ? '?' : text[i]);
    }
    return cut ? shown + "..." : shown;
}

bool startsCharacter(int c) { return (c & 0xC0) != 0x80; }

int nextChar(ScriptSource& s) {
    int c;
    if (s.file) {
        c = std::fgetc(s.file);
        if (c == EOF) c = std::ferror(s.file) ? kReadError : kEnd;
    } else {
        c = s.position < s.size ? s.bytes[s.position++] : kEnd;
    }
    if (c == '\n') ++s.line;
    return c;
}

void putBack(ScriptSource& s, int c) {
    if (c < 0) return;
    if (c == '\n') --s.line;
    if (s.file)
        std::ungetc(c, s.file);
    else
        --s.position;
}

// The white space of the C locale, whatever locale the program runs in.
bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

ScriptToken errorAt(int line, const std::string& message) {
    ScriptToken token;
    token.kind = ScriptTokenKind::Error;
    token.message = message;
    token.line = line;
    return token;
}

ScriptToken readError(const ScriptSource& s) { return errorAt(s.line, "the script cannot be read"); }

// Skips white space and comments; returns the first character of the next token, kEnd or
// kReadError.
int firstCharOfToken(ScriptSource& s) {
    for (;;) {
        int c = nextChar(s);
        if (c < 0) return c;
        if (c == '#') {
            while (c != '\n' && c >= 0) c = nextChar(s);
            if (c < 0) return c;
            continue;
        }
        if (!isSpace(c)) return c;
    }
}

// The rest of a "text" token, after its opening quote: the characters typed, as CP437.
ScriptToken readQuotedText(ScriptSource& s) {
    int line = s.line;  // a text that runs over lines is reported where it began
    std::string utf8;
    int characters = 0;
    for (;;) {
        int c = nextChar(s);
        if (c == kReadError) return readError(s);
        if (c == kEnd) return errorAt(line, "a quoted text has no closing quote");
        if (c == '"') break;
        if (startsCharacter(c) && ++characters > kMaxTextCharacters)
            return errorAt(line, "a quoted text is longer than " + std::to_string(kMaxTextCharacters) +
                                     " characters: \"" + shownInMessage(utf8) + "\"");
        if (c == '\\') {
            c = nextChar(s);
            if (c == kReadError) return readError(s);
            if (c != '"' && c != '\\')
                return errorAt(s.line, "only \\\" and \\\\ may follow a backslash in a quoted text");
        }
        utf8.push_back(static_cast<char>(c));
    }
    // The keyboard reads a 0 byte as the first half of an extended key, so it cannot be typed.
    if (utf8.find('\0') != std::string::npos) return errorAt(line, "a quoted text cannot type the NUL character");
    std::string cp437;
    if (!utf8ToDisplayBytes(utf8.data(), utf8.size(), cp437))
        return errorAt(line, "the text \"" + shownInMessage(utf8) + "\" has a character that " + displayTableName() +
                                 " cannot show");
    ScriptToken token;
    token.kind = ScriptTokenKind::Keys;
    token.bytes.assign(cp437.begin(), cp437.end());
    token.typed = true;
    return token;
}

// A bare word: a named key or a dump request. It ends at white space, a comment or a quote.
ScriptToken readWord(ScriptSource& s, int first) {
    int line = s.line;  // the word belongs to the line it started on
    std::string word(1, static_cast<char>(first));
    for (;;) {
        int c = nextChar(s);
        if (c == kReadError) return readError(s);
        if (c == kEnd || isSpace(c)) break;
        if (c == '#' || c == '"') {
            putBack(s, c);
            break;
        }
        word.push_back(static_cast<char>(c));
        if (static_cast<int>(word.size()) > kMaxWordLength)
            return errorAt(line, "a word is longer than " + std::to_string(kMaxWordLength) + " characters: \"" +
                                     shownInMessage(word) + "\"");
    }
    ScriptToken token;
    if (word == "@screen") {
        token.kind = ScriptTokenKind::ScreenDump;
    } else if (word == "@attrs") {
        token.kind = ScriptTokenKind::AttrDump;
    } else if (keyNameToBytes(word, token.bytes)) {
        token.kind = ScriptTokenKind::Keys;
    } else {
        return errorAt(line, "unknown token \"" + shownInMessage(word) +
                                 "\" (keys are \"text\" or <Name>, dumps @screen and @attrs)");
    }
    return token;
}

}  // namespace

ScriptSource scriptSourceOfFile(std::FILE* file) {
    ScriptSource s;
    s.file = file;
    return s;
}

ScriptSource scriptSourceOfBytes(const std::uint8_t* bytes, std::size_t size) {
    ScriptSource s;
    s.bytes = bytes;
    s.size = size;
    return s;
}

ScriptToken readScriptToken(ScriptSource& source) {
    int c = firstCharOfToken(source);
    if (c == kReadError) return readError(source);
    if (c == kEnd) return ScriptToken{};
    if (c == '"') return readQuotedText(source);
    return readWord(source, c);
}

std::vector<ScriptToken> tokenizeScript(const std::uint8_t* bytes, std::size_t size) {
    ScriptSource source = scriptSourceOfBytes(bytes, size);
    std::vector<ScriptToken> tokens;
    for (;;) {
        tokens.push_back(readScriptToken(source));
        ScriptTokenKind kind = tokens.back().kind;
        if (kind == ScriptTokenKind::End || kind == ScriptTokenKind::Error) return tokens;
    }
}
