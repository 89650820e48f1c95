// The language the texts are shown in, and the lookup of a text in the catalogues.
#include "platform/language.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

int language = 0;

// A catalogue made ready for lookups: its texts as CP437 bytes, the Portuguese ones as keys.
struct LookupTable {
    bool built = false;
    std::vector<std::string> translations;            // never resized once built: views point in
    std::unordered_map<std::string, int> byPortuguese;  // CP437 message id -> its translation
};

std::vector<LookupTable> tables;

const LookupTable& tableOf(int k) {
    if (tables.empty()) tables.resize(static_cast<std::size_t>(kCatalogueCount));
    LookupTable& table = tables[static_cast<std::size_t>(k - 1)];
    if (!table.built) {
        const Catalogue& catalogue = kCatalogues[k - 1];
        table.translations.resize(static_cast<std::size_t>(catalogue.count));
        std::string portuguese;
        for (int i = 0; i < catalogue.count; ++i) {
            const CatalogueEntry& entry = catalogue.entries[i];
            // A character CP437 lacks shows as '?': the width test reports it.
            utf8ToCp437(entry.translated, std::strlen(entry.translated), table.translations[static_cast<std::size_t>(i)]);
            utf8ToCp437(entry.portuguese, std::strlen(entry.portuguese), portuguese);
            table.byPortuguese.emplace(portuguese, i);
        }
        table.built = true;
    }
    return table;
}

// 0 for Portuguese, k for the catalogue k, -1 for a code no catalogue has.
int languageOf(const std::string& code) {
    if (code == "pt") return 0;
    for (int k = 1; k <= kCatalogueCount; ++k)
        if (code == kCatalogues[k - 1].code) return k;
    return -1;
}

}  // namespace

bool setLanguage(const std::string& code) {
    const int k = languageOf(code);
    if (k < 0) return false;
    language = k;
    return true;
}

bool isLanguageCode(const std::string& code) { return languageOf(code) >= 0; }

int currentLanguage() { return language; }

std::string languageCodes() {
    std::string codes = "pt";
    for (int k = 1; k <= kCatalogueCount; ++k) codes += std::string("|") + kCatalogues[k - 1].code;
    return codes;
}

const char* ordinalEnding(long n) {
    if (language == 0 || std::strcmp(kCatalogues[language - 1].code, "en") != 0) return nullptr;
    if (n % 100 >= 11 && n % 100 <= 13) return "th";
    switch (n % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

TextView translate(TextView portuguese) {
    if (language == 0) return portuguese;
    const LookupTable& table = tableOf(language);
    auto found = table.byPortuguese.find(std::string(reinterpret_cast<const char*>(portuguese.bytes),
                                                     static_cast<std::size_t>(portuguese.length)));
    if (found == table.byPortuguese.end()) return portuguese;
    const std::string& text = table.translations[static_cast<std::size_t>(found->second)];
    return TextView{reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<int>(text.size())};
}
