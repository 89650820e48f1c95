// CP437 literals, the two display tables and the run-time conversions.
#include "platform/codepage.h"

#include "test_support.h"

namespace {

std::string bytesOf(TextView v) { return std::string(reinterpret_cast<const char*>(v.bytes), v.length); }

TEST(Codepage, LiteralsConvertToCp437WhileCompiling) {
    EXPECT_EQ(bytesOf("NÄO"_cp), "N\x8EO");
    EXPECT_EQ(bytesOf("MïNIMO"_cp), "M\x8BNIMO");
    EXPECT_EQ(bytesOf("CLASSIFICAÇAO 1ª"_cp), "CLASSIFICA\x80" "AO 1\xA6");
    EXPECT_EQ(bytesOf("┌─┐│└┘█▌"_cp), "\xDA\xC4\xBF\xB3\xC0\xD9\xDB\xDD");
    EXPECT_EQ(bytesOf("\a\r\n"_cp), "\a\r\n");
}

class CodepageDisplay : public GameTest {};  // switches the display table

TEST_F(CodepageDisplay, TheTwoDisplayTablesDifferInSixteenBytes) {
    const int differing[] = {0x84, 0x86, 0x89, 0x8B, 0x8C, 0x8E, 0x8F, 0x91, 0x92, 0x94, 0x96, 0x98, 0x99, 0x9D, 0x9F, 0xA9};
    int count = 0;
    for (int b = 0; b < 256; ++b)
        if (kCp437Glyphs[b] != kCp860Glyphs[b]) ++count;
    EXPECT_EQ(count, 16);
    for (int b : differing) EXPECT_NE(kCp437Glyphs[b], kCp860Glyphs[b]) << b;
    setDisplayCp860(true);
    EXPECT_EQ(cp437ToDisplayUtf8("NÄO"_cp.bytes, 3), "NÃO");
    EXPECT_EQ(cp437ToDisplayUtf8("MïNIMO"_cp.bytes, 6), "MÍNIMO");
    setDisplayCp860(false);
    EXPECT_EQ(cp437ToDisplayUtf8("NÄO"_cp.bytes, 3), "NÄO");
}

TEST(Codepage, LowBytesShowAsTheirGlyphs) {
    EXPECT_EQ(kCp437Glyphs[1], U'☺');
    EXPECT_EQ(kCp437Glyphs[0x10], U'►');
    EXPECT_EQ(kCp437Glyphs[0x1F], U'▼');
    EXPECT_EQ(kCp437Glyphs[0x7F], U'⌂');
    EXPECT_EQ(kCp437Glyphs[0], U' ');
}

TEST(Codepage, RunTimeConversionReportsWhatHasNoCp437Form) {
    std::string out;
    EXPECT_TRUE(utf8ToCp437("çéo", 5, out));
    EXPECT_EQ(out, "\x87\x82o");
    std::string euro;
    EXPECT_FALSE(utf8ToCp437("a€b", 5, euro));
    EXPECT_EQ(euro, "a?b");
    // Malformed UTF-8 is refused, not read as some other character ("\xC3(" is no "è", the
    // overlong "\xC1\x81" no "A").
    for (const std::string& bad : {std::string("\xC3("), std::string("a\xC3"), std::string("\xA7"), std::string("\xC3\xA7\xA7"),
                                   std::string("\xC1\x81"), std::string("\xE0\x81\x81"), std::string("\xF0\x80\x81\x81")}) {
        std::string got;
        EXPECT_FALSE(utf8ToCp437(bad.data(), bad.size(), got)) << got;
    }
}

// The one decoder: what it gives and where it leaves off, so that a broken sequence costs one
// character and the byte that broke it starts the next.
TEST(Codepage, TheUtf8DecoderGivesACharacterOrNoneAndWhereTheNextStarts) {
    const struct {
        const char* bytes;
        char32_t character;
        std::size_t next;
    } cases[] = {
        {"a", U'a', 1},            {"\xC3\xA3", U'ã', 2},      {"\xE2\x82\xAC", U'€', 3},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},                 {"\x80", kNotUtf8, 1},
        {"\xC3(", kNotUtf8, 1},    {"\xE2\x82", kNotUtf8, 2},  {"\xC0\x81", kNotUtf8, 2},
        {"\xE0\x80\xAF", kNotUtf8, 3},
    };
    for (const auto& c : cases) {
        std::size_t i = 0;
        const std::string bytes = c.bytes;
        EXPECT_EQ(decodeUtf8(bytes.data(), bytes.size(), i), c.character) << bytes;
        EXPECT_EQ(i, c.next) << bytes;
    }
    static_assert([] {
        std::size_t i = 0;
        return decodeUtf8("\xC3\x87", 2, i) == U'Ç' && i == 2;
    }());  // the literals decode with it while compiling
}

}  // namespace
