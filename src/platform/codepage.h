// CP437 text inside the program: a view on CP437 bytes, the compile-time conversion of the
// UTF-8 literals in the source ("NÄO HOUVE OFERTAS"_cp), and the display table in use.
// A literal with a character that CP437 cannot hold does not compile.
// Called by every text of the game, the console and the presenters; calls the display tables
// (platform/codepage_tables) only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/codepage_tables.h"

// A run of CP437 bytes that somebody else owns.
struct TextView {
    const std::uint8_t* bytes = nullptr;  // first byte; may be null when length is 0
    int length = 0;                       // number of bytes
};

// What decodeUtf8 gives for bytes that are no UTF-8.
inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The one UTF-8 decoder of the program, for the literals while compiling and at run time for
// script text, typed keys and names: the character at s[i] (of n bytes), i moved past it. A
// broken sequence gives kNotUtf8: a byte that starts none, a missing or foreign continuation
// byte (that byte then starts the next character), and an overlong form ("\xC0\x81" for
// U+0001), whose bits name a character though it is no UTF-8.
constexpr char32_t decodeUtf8(const char* s, std::size_t n, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return kNotUtf8;
    char32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= n || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kNotUtf8;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    const char32_t leastOfLength[4] = {0, 0x80, 0x800, 0x10000};
    return cp < leastOfLength[extra] ? kNotUtf8 : cp;
}

namespace codepage_detail {

// The CP437 byte whose glyph is cp. Control characters stand for themselves, so "\a" and
// "\r\n" in a literal stay what they are. Not representable: a compile error.
consteval std::uint8_t toCp437(char32_t cp) {
    if (cp < 0x80) return static_cast<std::uint8_t>(cp);
    for (int b = 0x80; b < 256; ++b)
        if (kCp437Glyphs[b] == cp) return static_cast<std::uint8_t>(b);
    for (int b = 1; b < 32; ++b)
        if (kCp437Glyphs[b] == cp) return static_cast<std::uint8_t>(b);
    throw "character has no CP437 form";  // only reached at compile time: a build error
}

template <std::size_t N>
struct Utf8Literal {
    char text[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

template <std::size_t N>
struct Cp437Bytes {
    std::uint8_t bytes[N]{};
    int length = 0;
};

template <std::size_t N>
consteval Cp437Bytes<N> convert(const Utf8Literal<N>& lit) {
    Cp437Bytes<N> out;
    std::size_t i = 0;
    while (i + 1 < N) {  // N counts the terminating NUL
        out.bytes[out.length++] = toCp437(decodeUtf8(lit.text, N - 1, i));
    }
    return out;
}

template <Utf8Literal L>
inline constexpr auto kConverted = convert(L);

// A literal's translation, found the first time it is shown in a language.
struct TranslatedLiteral {
    int language = 0;  // the language of view; 0 = not looked up yet
    TextView view;
};
template <Utf8Literal L>
inline TranslatedLiteral kTranslated;

}  // namespace codepage_detail

// "FINAL"_pt: the literal as CP437 bytes, in Portuguese whatever the language, for the constant
// tables that need their texts while compiling; where such a text is shown, translate() gives
// it in the current language. A message id of the catalogues as _cp's literals are.
template <codepage_detail::Utf8Literal L>
constexpr TextView operator""_pt() {
    return TextView{codepage_detail::kConverted<L>.bytes, codepage_detail::kConverted<L>.length};
}

// The current language (platform/language.h): 0 = Portuguese, the language of the literals.
int currentLanguage();
// A Portuguese text in the current language (platform/language.h).
TextView translate(TextView portuguese);

// "CLASSIFICAÇAO"_cp: the literal as CP437 bytes, converted while compiling, and shown in the
// current language: the literal is the message id of the catalogues (po/*.po).
template <codepage_detail::Utf8Literal L>
TextView operator""_cp() {
    constexpr TextView portuguese{codepage_detail::kConverted<L>.bytes, codepage_detail::kConverted<L>.length};
    const int language = currentLanguage();
    if (language == 0) return portuguese;
    codepage_detail::TranslatedLiteral& cached = codepage_detail::kTranslated<L>;
    if (cached.language != language) cached = {language, translate(portuguese)};
    return cached.view;
}

// Which table turns bytes into glyphs on the screen: CP437 unless --cp860 was given.
// Written once by main at start-up, read by the presenters.
void setDisplayCp860(bool on);
char32_t displayGlyph(std::uint8_t byte);
// The byte that shows as cp through the display table in use, else its byte in the Portuguese
// code page 860, or -1: how a typed character enters the game, so that what is typed is what
// appears, and a Portuguese letter is kept as the game's own texts keep it.
int displayByteOf(char32_t cp);

// Run-time conversions at the edges (script text, dumps, the terminal):
// UTF-8 to CP437 bytes; false when a character has no CP437 form (out then holds '?' there).
bool utf8ToCp437(const char* utf8, std::size_t length, std::string& out);
// UTF-8 to the bytes of code page 860, the same way (a file name written by another table).
bool utf8ToCp860(const char* utf8, std::size_t length, std::string& out);
// UTF-8 to the bytes of its characters as displayByteOf gives them (script text, as typed
// keys are); false when one has no byte or the text is no UTF-8.
bool utf8ToDisplayBytes(const char* utf8, std::size_t length, std::string& out);
// "code page 437" or "code page 860", for messages.
const char* displayTableName();
// One code point as UTF-8, appended to out.
void appendUtf8(char32_t cp, std::string& out);
// CP437 bytes as UTF-8 through code page 437 whatever the display table (names on the disk).
std::string cp437ToUtf8(const std::uint8_t* bytes, int length);
// CP437 bytes shown through the display table in use, as UTF-8.
std::string cp437ToDisplayUtf8(const std::uint8_t* bytes, int length);
