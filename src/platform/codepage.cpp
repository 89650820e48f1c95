// The display table in use.
#include "platform/codepage.h"

namespace {

bool useCp860 = false;

using GlyphTable = std::array<char32_t, 256>;

// The byte of a table whose glyph is cp, by the same rule as the compile-time literals: ASCII
// stands for itself, then the bytes 80..FF, then the control bytes' glyphs; -1 for none.
int byteIn(const GlyphTable& glyphs, char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    for (int b = 0x80; b < 256; ++b)
        if (glyphs[b] == cp) return b;
    for (int b = 1; b < 32; ++b)
        if (glyphs[b] == cp) return b;
    return -1;
}

const GlyphTable& displayTable() { return useCp860 ? kCp860Glyphs : kCp437Glyphs; }

int cp437ByteOf(char32_t cp) { return byteIn(kCp437Glyphs, cp); }
int cp860ByteOf(char32_t cp) { return byteIn(kCp860Glyphs, cp); }

}  // namespace

void setDisplayCp860(bool on) { useCp860 = on; }

char32_t displayGlyph(std::uint8_t byte) { return displayTable()[byte]; }

int displayByteOf(char32_t cp) {
    const int shown = byteIn(displayTable(), cp);
    if (shown >= 0) return shown;
    // A Portuguese letter the PC table lacks ("ã", "Õ", "Í") is kept as its byte of the
    // Portuguese page, the page the game's own texts are written in: a typed "João" is stored
    // as the game stores its "NÃO", and shows as the game's texts show.
    return cp860ByteOf(cp);
}

namespace {

// UTF-8 to bytes through byteOf (a code point's byte, or -1); '?' and false for what it has no
// byte for, and for what is no UTF-8.
bool utf8ToBytes(const char* utf8, std::size_t length, std::string& out, int (*byteOf)(char32_t)) {
    out.clear();
    bool ok = true;
    std::size_t i = 0;
    while (i < length) {
        const char32_t cp = decodeUtf8(utf8, length, i);
        int byte = cp == kNotUtf8 ? -1 : byteOf(cp);
        if (byte < 0) {
            ok = false;
            byte = '?';
        }
        out.push_back(static_cast<char>(byte));
    }
    return ok;
}

}  // namespace

bool utf8ToCp437(const char* utf8, std::size_t length, std::string& out) {
    return utf8ToBytes(utf8, length, out, cp437ByteOf);
}

bool utf8ToCp860(const char* utf8, std::size_t length, std::string& out) {
    return utf8ToBytes(utf8, length, out, cp860ByteOf);
}

bool utf8ToDisplayBytes(const char* utf8, std::size_t length, std::string& out) {
    return utf8ToBytes(utf8, length, out, displayByteOf);
}

const char* displayTableName() { return useCp860 ? "code page 860" : "code page 437"; }

void appendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

namespace {

std::string utf8Through(const GlyphTable& glyphs, const std::uint8_t* bytes, int length) {
    std::string out;
    for (int i = 0; i < length; ++i) appendUtf8(glyphs[bytes[i]], out);
    return out;
}

}  // namespace

std::string cp437ToUtf8(const std::uint8_t* bytes, int length) { return utf8Through(kCp437Glyphs, bytes, length); }

std::string cp437ToDisplayUtf8(const std::uint8_t* bytes, int length) {
    return utf8Through(displayTable(), bytes, length);
}
