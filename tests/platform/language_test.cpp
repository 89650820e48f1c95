// The translations: every catalogue entry fits the cells of its Portuguese text, the literals
// and constant tables switch language, and the ordinal endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/language.h"
#include "screen/text.h"
#include "test_support.h"

namespace {

std::string bytesOf(TextView v) { return std::string(reinterpret_cast<const char*>(v.bytes), static_cast<std::size_t>(v.length)); }

// A translation takes no more cells than its Portuguese text: every text is written at a
// place, or inside a box, that the Portuguese fills. A leading ordinal mark becomes a two-letter
// ending after its number ("ª ROUND" shows "st ROUND"). A text whose place leaves more room (the
// rest of a sentence, a blank column) may take the cells its source comment gives. Each failure
// names the place in the source that writes the text, and both texts.
TEST(LanguageTest, EveryTranslationFitsTheCellsOfItsPortugueseText) {
    ASSERT_GE(kCatalogueCount, 1);
    for (int k = 0; k < kCatalogueCount; ++k) {
        const Catalogue& catalogue = kCatalogues[k];
        EXPECT_GT(catalogue.count, 150) << catalogue.code;
        for (int i = 0; i < catalogue.count; ++i) {
            const CatalogueEntry& e = catalogue.entries[i];
            std::string portuguese, translated;
            EXPECT_TRUE(utf8ToCp437(e.portuguese, std::strlen(e.portuguese), portuguese)) << e.place;
            EXPECT_TRUE(utf8ToCp437(e.translated, std::strlen(e.translated), translated))
                << catalogue.code << " " << e.place << ": \"" << e.translated << "\" has a character the screen lacks";
            int cells = static_cast<int>(translated.size());
            const auto first = translated.empty() ? 0u : static_cast<unsigned char>(translated[0]);
            if (first == 0xA6 || first == 0xA7) ++cells;
            EXPECT_LE(cells, std::max(e.cells, static_cast<int>(portuguese.size())))
                << catalogue.code << " " << e.place << ": \"" << e.translated << "\" is wider than \"" << e.portuguese
                << "\"";
        }
    }
}

TEST(LanguageTest, LiteralsAndTablesShowTheCurrentLanguage) {
    EXPECT_EQ(bytesOf("INTERVALO"_cp), "INTERVALO");
    {
        InLanguage english("en");
        EXPECT_EQ(bytesOf("INTERVALO"_cp), "HALF-TIME");
        EXPECT_EQ(bytesOf(translate("FINAL DA TACA"_pt)), "CUP FINAL");
        EXPECT_EQ(bytesOf("S/N"_cp), "Y/N");
        // A text no catalogue holds (a club's name) stays as it is.
        EXPECT_EQ(bytesOf(translate(viewOf("Dep. Ervinhal"))), "Dep. Ervinhal");
    }
    EXPECT_EQ(bytesOf("INTERVALO"_cp), "INTERVALO");
    EXPECT_EQ(bytesOf(translate("FINAL DA TACA"_pt)), "FINAL DA TACA");
    EXPECT_FALSE(setLanguage("xx"));
    EXPECT_EQ(languageCodes(), "pt|en");
}

TEST(LanguageTest, OrdinalsTakeTheEndingOfTheLanguage) {
    EXPECT_EQ(fromCp437(ordinalText(1, "ª JORNADA"_cp)), "ª JORNADA");
    InLanguage english("en");
    const struct {
        long n;
        const char* shown;
    } cases[] = {{1, "st ROUND"}, {2, "nd ROUND"}, {3, "rd ROUND"}, {4, "th ROUND"}, {11, "th ROUND"},
                 {12, "th ROUND"}, {13, "th ROUND"}, {21, "st ROUND"}, {22, "nd ROUND"}, {30, "th ROUND"}};
    for (const auto& c : cases) EXPECT_EQ(ordinalText(c.n, "ª JORNADA"_cp), c.shown) << c.n;
    // A text without the mark is left alone.
    EXPECT_EQ(ordinalText(1, "1ª DIVISAO"_cp), "1st DIV.");
}

}  // namespace
