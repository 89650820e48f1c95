// Reading script tokens. Characters are taken one at a time so that a stream is never read
// past the token the game is waiting for: a driver writes a line and reads the dumps it gives.
#include "platform/script_tokens.h"

#include <poll.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/codepage.h"
#include "platform/key_names.h"

namespace {

constexpr int kEnd = -1;        // the script has ended
constexpr int kReadError = -2;  // the stream failed: not the same as an ended script
constexpr int kMaxTextCharacters = 4096;  // a quoted text longer than this is no typing
constexpr int kMaxWordLength = 64;        // the longest key name is a few characters
constexpr std::size_t kMaxQuoted = 32;    // bytes of a faulty token quoted in its message
// The most bytes one poll takes from a stream, so that a writer that never stops writing blanks
// cannot hold the game at one wait.
constexpr int kPollBytes = 65536;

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
    if (s.file && s.pushedBack >= 0) {
        c = s.pushedBack;
        s.pushedBack = -1;
    } else if (s.file) {
        c = std::fgetc(s.file);
        if (c == EOF) c = std::ferror(s.file) ? kReadError : kEnd;
    } else {
        c = s.position < s.size ? s.bytes[s.position++] : kEnd;
    }
    if (c == kEnd) s.reachedEnd = true;
    if (c == '\n') ++s.line;
    return c;
}

// The character is kept here rather than given back to the stream, so that a poll of the stream
// finds it too.
void putBack(ScriptSource& s, int c) {
    if (c < 0) return;
    if (c == '\n') --s.line;
    if (s.file)
        s.pushedBack = c;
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

// Whether a byte, or the end of the stream, can be read from file now without waiting.
bool streamReady(std::FILE* file) {
    const int fd = fileno(file);
    if (fd < 0) return true;  // a stream in memory
    pollfd request{fd, POLLIN, 0};
    int ready;
    do ready = poll(&request, 1, 0);
    while (ready < 0 && errno == EINTR);
    return ready != 0;  // a failed poll lets the read say what is wrong
}

// Moves what the stream holds now into arrived, up to kPollBytes; the rest of a comment left open
// is dropped as it comes. Says whether anything came (a byte or the stream's end).
bool takeArrivedBytes(ScriptSource& s) {
    bool came = false;
    if (s.pushedBack >= 0) {
        s.arrived.push_back(static_cast<std::uint8_t>(s.pushedBack));
        s.pushedBack = -1;
        came = true;
    }
    for (int n = 0; n < kPollBytes && !s.closed && streamReady(s.file); ++n) {
        const int c = std::fgetc(s.file);
        came = true;
        if (c == EOF) {
            s.closed = true;
            s.failed = std::ferror(s.file) != 0;
        } else if (s.inComment) {
            if (c == '\n') {
                s.inComment = false;
                ++s.line;
            }
        } else {
            s.arrived.push_back(static_cast<std::uint8_t>(c));
        }
    }
    return came;
}

// Bytes that hold only blanks and comments end inside a comment when their last line, which no
// line break ends, holds a '#'.
bool endsInOpenComment(const std::vector<std::uint8_t>& bytes) {
    for (auto i = bytes.size(); i > 0; --i) {
        if (bytes[i - 1] == '\n') return false;
        if (bytes[i - 1] == '#') return true;
    }
    return false;
}

}  // namespace

ScriptSource scriptSourceOfFile(std::FILE* file) {
    ScriptSource s;
    s.file = file;
    struct stat status {};
    const int fd = fileno(file);
    if (fd >= 0 && fstat(fd, &status) == 0 && !S_ISREG(status.st_mode)) std::setvbuf(file, nullptr, _IONBF, 0);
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

bool pollScriptToken(ScriptSource& source, ScriptToken& token) {
    if (!source.file) {
        token = readScriptToken(source);
        return true;
    }
    for (bool tookMore = false;; tookMore = true) {
        ScriptSource part = scriptSourceOfBytes(source.arrived.data(), source.arrived.size());
        part.line = source.line;
        ScriptToken next = readScriptToken(part);
        if (!part.reachedEnd || source.closed) {  // the token is whole: nothing after it can change it
            source.arrived.erase(source.arrived.begin(), source.arrived.begin() + static_cast<long>(part.position));
            source.line = part.line;
            token = next.kind == ScriptTokenKind::End && source.failed ? readError(source) : next;
            return true;
        }
        if (next.kind == ScriptTokenKind::End) {  // only blanks and comments have come: keep none of them
            if (endsInOpenComment(source.arrived)) source.inComment = true;
            source.line = part.line;
            source.arrived.clear();
        }
        if (tookMore || !takeArrivedBytes(source)) return false;
    }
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
