// The language the game's texts are shown in, and the translations of its texts: the
// catalogues of po/*.po, compiled into the program as a generated table (no file is read).
#pragma once

#include <string>

#include "platform/codepage.h"

// One translated text of a catalogue, as the generated table holds it (UTF-8).
struct CatalogueEntry {
    const char* portuguese;  // the text as the source writes it: the message id
    const char* translated;  // its translation
    const char* place;       // the first place the source writes it ("src/club/salary.cpp:89")
    int cells;               // the cells it may take where its place leaves more room than the
                             // Portuguese needs (the source's "up to N cells"); 0 = the Portuguese's
};

// One language besides Portuguese.
struct Catalogue {
    const char* code;              // "en", the name of its po/ file and of --lang
    const CatalogueEntry* entries;
    int count;
};

// The generated table (catalogues.cpp in the build directory), one catalogue per line of
// po/LINGUAS.
extern const Catalogue kCatalogues[];
extern const int kCatalogueCount;

// Chooses the language by its code: "pt" (the game's own, the default) or a catalogue's code.
// False, and nothing changed, for a code no catalogue has.
bool setLanguage(const std::string& code);
// True for "pt" and the code of each catalogue.
bool isLanguageCode(const std::string& code);
// 0 for Portuguese, k for kCatalogues[k - 1].
int currentLanguage();
// The codes of every language, "pt" first, separated by '|' ("pt|en"), for messages.
std::string languageCodes();

// The ending that makes n an ordinal in the current language where the translation of a text
// after a number starts with the mark "ª" or "º" ("st" for 1 in English); null where the mark
// itself is the ending (Portuguese).
const char* ordinalEnding(long n);

// The translation of a Portuguese text (CP437) in the current language; the text itself in
// Portuguese, and where the catalogue has no entry for it. The view stays valid.
TextView translate(TextView portuguese);
