// The web page's keys and options as JavaScript.
#include "page_data.h"

#include <cstring>

#include "command_line.h"
#include "platform/key_table.h"

namespace {

// A JavaScript string of ASCII text: every name here is ASCII, and a quote or backslash is
// escaped all the same.
std::string quoted(const char* text) {
    std::string out = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\') out += '\\';
        out += *c;
    }
    return out + "\"";
}

}  // namespace

std::string pageDataScript() {
    std::string out =
        "// Made by bolaro --web-page-data (make web) from the game's key table and command line.\n"
        "const BOLARO_KEYS = [\n";
    for (const KeyRow& key : kKeyTable) {
        if (key.browserKey == nullptr) continue;
        // The script's token without its brackets ("S-F1"): the page's key buttons carry it.
        const std::string token = key.script == nullptr ? "null" : quoted(std::string(key.script).substr(1, std::strlen(key.script) - 2).c_str());
        out += "  {\"key\": " + quoted(key.browserKey) + ", \"modifiers\": " + std::to_string(key.browserModifiers) +
               ", \"name\": " + quoted(key.label) + ", \"token\": " + token + "},\n";
    }
    out += "];\nconst BOLARO_OPTIONS = [\n";
    for (int i = 0; i < kPageOptionCount; ++i) {
        const PageOption& option = kPageOptions[i];
        out += "  {\"page\": " + quoted(option.page) + ", \"argument\": " + quoted(option.argument) +
               ", \"value\": " + (option.takesValue ? "true" : "false") + "},\n";
    }
    return out + "];\n";
}
