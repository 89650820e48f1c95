// Reading the command line: every option, its value, and the combinations that make no sense.
#include "command_line.h"

#include <charconv>
#include <cstring>
#include <string>

#include "platform/decimal_text.h"
#include "platform/language.h"

namespace {

const char kUsage[] =
    "usage: bolaro [M|m] [--data DIR] [--seed N] [--speed X] [--cp860] [--lang pt|en]\n"
    "              [--plain] [--script FILE|-] [--trace-waits MS [--trace-attrs]]\n"
    "              [--simulate N [--history FILE]] [--history-csv DIR BOOK]\n"
    "              [--keys] [--check-data [DIR]] [--export-league DIR]\n"
    "              [--import-league DIR --data OUT] [--help] [--version]\n";

// What --help prints after the usage line.
const char kHelpBody[] =
    "\n"
    "A football club manager for an 80x25 terminal; its guide is docs/guide.md.\n"
    "\n"
    "  M, m              monochrome (white on black); also when NO_COLOR is set\n"
    "  --data DIR        read equipas.blr and treinad.blr from DIR only\n"
    "  --seed N          seed the random generator with N (any 64-bit integer)\n"
    "  --speed X         divide every wait and delay by X (0.01 to 1000, default 1)\n"
    "  --cp860           show the screen with the Portuguese code page 860\n"
    "  --lang L          the language of the game: pt (Portuguese, the default) or en\n"
    "                    (English)\n"
    "  --plain           for a screen reader: at each key the rows that changed, as\n"
    "                    plain lines on standard output (no escape codes)\n"
    "  --script FILE     headless: keys from FILE (- = standard input), dumps on\n"
    "                    standard output\n"
    "  --trace-waits MS  with --script: a screen dump before every wait of at least\n"
    "                    MS milliseconds\n"
    "  --trace-attrs     with --trace-waits: each wait's screen dump followed by its\n"
    "                    attribute dump\n"
    "  --simulate N      headless, no human coaches: play N seasons, a line each as it\n"
    "                    ends, then a summary; the speed on standard error\n"
    "  --history FILE    with --simulate: write the seasons' history book to FILE\n"
    "  --history-csv DIR BOOK\n"
    "                    write tables.csv, cup.csv, scorers.csv and clubs.csv of the\n"
    "                    history book BOOK (NAME.his) into the directory DIR\n"
    "  --keys            show what the terminal sends for each key, then quit\n"
    "  --check-data [DIR]\n"
    "                    check equipas.blr and treinad.blr (in DIR, else where the\n"
    "                    game reads them): each problem with file, line and column;\n"
    "                    status 0 when there is none, 1 otherwise\n"
    "  --export-league DIR\n"
    "                    write the league the game reads (--data honoured) into DIR\n"
    "                    as clubs.csv, players.csv and coaches.csv (UTF-8)\n"
    "  --import-league DIR --data OUT\n"
    "                    check the three spreadsheet files of DIR and write them to\n"
    "                    OUT as equipas.blr and treinad.blr; each problem with file,\n"
    "                    row and column, status 1 and nothing written\n"
    "  -h, --help        this text\n"
    "  --version         the version\n"
    "  --web-page-data   the web page's keys and options as JavaScript (make web)\n"
    "\n"
    "Without function keys: Ctrl+F then 1..9, 0 for F1..F10; Ctrl+F then s, c or a\n"
    "first for Shift, Ctrl or Alt. Ctrl+L repaints, Ctrl+Z suspends, Ctrl+C quits.\n";

// The parse in progress: the arguments and where we are in them.
struct Parser {
    int argc;                  // number of arguments, argv[0] included
    const char* const* argv;   // the arguments
    int next = 1;              // index of the argument to read next
    CommandLine result;        // what has been read so far
};

bool fail(Parser& p, const std::string& message) {
    p.result.action = CommandAction::UsageError;
    p.result.error = message;
    return false;
}

// The value of an option: "--opt VALUE" or "--opt=VALUE".
bool takeValue(Parser& p, const std::string& option, const char* inlineValue, std::string& value) {
    if (inlineValue != nullptr) {
        value = inlineValue;
    } else if (p.next < p.argc) {
        value = p.argv[p.next++];
    } else {
        return fail(p, option + " needs a value");
    }
    if (value.empty()) return fail(p, option + " needs a value");
    return true;
}

// A whole decimal number in [minimum, maximum], nothing else around it.
bool parseWhole(const std::string& text, unsigned long long minimum, unsigned long long maximum,
                unsigned long long& out) {
    if (text.empty() || text.size() > 20) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    unsigned long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < minimum || value > maximum) return false;
    out = value;
    return true;
}

// A seed: any 64-bit integer, negative ones as their two's-complement bits, and the unsigned
// ones above the signed range too.
bool parseSeed(const std::string& text, std::uint64_t& out) {
    if (text.size() > 1 && text[0] == '-') {
        long long value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size()) return false;
        out = static_cast<std::uint64_t>(value);
        return true;
    }
    unsigned long long value = 0;
    if (!parseWhole(text, 0, UINT64_MAX, value)) return false;
    out = value;
    return true;
}

// A wait divided by less than a hundredth would freeze the title for good, and one divided by
// more than a thousand shows nothing at all.
constexpr double kSlowestSpeed = 0.01;
constexpr double kFastestSpeed = 1000.0;

bool parseSpeed(const std::string& text, double& out) {
    double value = 0;
    if (!parseDecimal(text, value) || !(value >= kSlowestSpeed && value <= kFastestSpeed)) return false;
    out = value;
    return true;
}

bool readOption(Parser& p, const std::string& argument) {
    std::string option = argument;
    const char* inlineValue = nullptr;
    std::size_t equals = argument.find('=');
    if (argument.rfind("--", 0) == 0 && equals != std::string::npos) {
        option = argument.substr(0, equals);
        inlineValue = p.argv[p.next - 1] + equals + 1;
    }
    CommandLine& r = p.result;
    const bool takesValue = option == "--data" || option == "--seed" || option == "--speed" ||
                            option == "--script" || option == "--trace-waits" || option == "--simulate" ||
                            option == "--lang" || option == "--export-league" || option == "--import-league" ||
                            option == "--history" || option == "--history-csv";
    if (!takesValue && option != "--check-data" && inlineValue != nullptr) return fail(p, option + " takes no value");

    if (option == "--help" || option == "-h") {
        r.action = CommandAction::Help;
        return true;
    }
    if (option == "--version") {
        r.action = CommandAction::Version;
        return true;
    }
    if (option == "--web-page-data") {
        r.action = CommandAction::PageData;
        return true;
    }
    if (option == "--cp860") {
        r.cp860 = true;
        return true;
    }
    if (option == "--trace-attrs") {
        r.traceAttrs = true;
        return true;
    }
    if (option == "--plain") {
        r.plain = true;
        return true;
    }
    if (option == "--keys") {
        r.keyTest = true;
        return true;
    }
    if (option == "--check-data") {
        // DIR is optional: the next argument is taken only when it is not an option.
        r.checkData = true;
        if (inlineValue != nullptr) {
            if (*inlineValue == '\0') return fail(p, "--check-data= needs a directory");
            r.checkDataDir = inlineValue;
        } else if (p.next < p.argc && p.argv[p.next][0] != '-') {
            r.checkDataDir = p.argv[p.next++];
        }
        return true;
    }
    if (!takesValue) return fail(p, "unknown option " + argument);

    std::string value;
    if (!takeValue(p, option, inlineValue, value)) return false;
    unsigned long long whole = 0;
    if (option == "--data") {
        r.dataDir = value;
    } else if (option == "--seed") {
        if (!parseSeed(value, r.seed)) return fail(p, "--seed needs a whole number (64 bits), not " + value);
        r.hasSeed = true;
    } else if (option == "--speed") {
        if (!parseSpeed(value, r.speed)) return fail(p, "--speed needs a number from 0.01 to 1000, not " + value);
    } else if (option == "--lang") {
        if (!isLanguageCode(value)) return fail(p, "--lang needs " + languageCodes() + ", not " + value);
        r.language = value;
    } else if (option == "--export-league") {
        r.exportLeagueDir = value;
    } else if (option == "--import-league") {
        r.importLeagueDir = value;
    } else if (option == "--script") {
        r.scriptPath = value;
    } else if (option == "--history") {
        r.historyPath = value;
    } else if (option == "--history-csv") {
        if (p.next >= p.argc || p.argv[p.next][0] == '\0') return fail(p, "--history-csv needs a directory and a book");
        r.historyCsvDir = value;
        r.historyCsvBook = p.argv[p.next++];
    } else if (option == "--trace-waits") {
        if (!parseWhole(value, 1, 86400000, whole))
            return fail(p, "--trace-waits needs milliseconds from 1 up, not " + value);
        r.traceWaitsMs = static_cast<long>(whole);
    } else {  // --simulate
        if (!parseWhole(value, 1, 1000000, whole)) return fail(p, "--simulate needs a number of seasons from 1 up, not " + value);
        r.simulateSeasons = static_cast<int>(whole);
    }
    return true;
}

// Options that exclude one another, checked once everything is read.
bool checkCombinations(Parser& p) {
    const CommandLine& r = p.result;
    bool script = !r.scriptPath.empty();
    if (script && r.simulateSeasons > 0) return fail(p, "--script and --simulate cannot be used together");
    if (r.traceWaitsMs > 0 && !script) return fail(p, "--trace-waits works only with --script");
    if (r.traceAttrs && r.traceWaitsMs == 0) return fail(p, "--trace-attrs works only with --trace-waits");
    if (r.keyTest && (script || r.simulateSeasons > 0))
        return fail(p, "--keys tests the terminal and cannot be used with --script or --simulate");
    if (r.plain && (script || r.simulateSeasons > 0 || r.keyTest))
        return fail(p, "--plain is a way to play and cannot be used with --script, --simulate or --keys");
    if (r.checkData && (script || r.simulateSeasons > 0 || r.keyTest))
        return fail(p, "--check-data cannot be used with --script, --simulate or --keys");
    const bool league = !r.exportLeagueDir.empty() || !r.importLeagueDir.empty();
    if (league && (r.checkData || script || r.simulateSeasons > 0 || r.keyTest))
        return fail(p, "--export-league and --import-league cannot be used with --check-data, --script, --simulate or --keys");
    if (!r.exportLeagueDir.empty() && !r.importLeagueDir.empty())
        return fail(p, "--export-league and --import-league cannot be used together");
    if (!r.importLeagueDir.empty() && r.dataDir.empty())
        return fail(p, "--import-league needs --data OUT, the directory to write equipas.blr and treinad.blr to");
    if (!r.historyPath.empty() && r.simulateSeasons == 0) return fail(p, "--history works only with --simulate");
    if (!r.historyCsvDir.empty() && (script || r.simulateSeasons > 0 || r.keyTest || r.checkData))
        return fail(p, "--history-csv cannot be used with --script, --simulate, --keys or --check-data");
    if (r.checkData && !r.checkDataDir.empty() && !r.dataDir.empty())
        return fail(p, "give the directory either to --check-data or to --data, not both");
    return true;
}

}  // namespace

// M first: the command line takes it only as its first argument.
const PageOption kPageOptions[] = {
    {"M", "M", false},        {"m", "M", false},         {"seed", "--seed", true},
    {"speed", "--speed", true}, {"cp860", "--cp860", false}, {"lang", "--lang", true},
};
const int kPageOptionCount = sizeof kPageOptions / sizeof kPageOptions[0];

CommandLine parseCommandLine(int argc, const char* const* argv, const char* noColor) {
    Parser p{argc, argv, 1, CommandLine{}};
    if (noColor != nullptr && noColor[0] != '\0') p.result.monochrome = true;
    if (p.next < argc && (std::strcmp(argv[p.next], "M") == 0 || std::strcmp(argv[p.next], "m") == 0)) {
        p.result.monochrome = true;
        ++p.next;
    }
    while (p.next < argc) {
        std::string argument = argv[p.next++];
        if (!readOption(p, argument)) return p.result;
        // --help and --version answer at once, whatever follows them.
        if (p.result.action != CommandAction::Play) return p.result;
    }
    checkCombinations(p);
    return p.result;
}

const char* usageLine() { return kUsage; }
const char* helpText() {
    static const std::string text = std::string(kUsage) + kHelpBody;  // made at the one --help
    return text.c_str();
}
