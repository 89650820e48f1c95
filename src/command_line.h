// The command line of the program, read into a plain record before anything starts.
// Called by main; calls nothing (the parse is plain text work).
#pragma once

#include <cstdint>
#include <string>

// What the program is asked to do.
enum class CommandAction {
    Play,        // start the game (terminal, script or simulation)
    Help,        // print the usage text on standard output, status 0
    Version,     // print "bolaro <version>", status 0
    PageData,    // print the web page's keys and options as JavaScript (page_data.h), status 0
    UsageError,  // print error and the usage line on standard error, status 2
};

struct CommandLine {
    CommandAction action = CommandAction::Play;  // what to do
    std::string error;             // why the arguments were refused (UsageError only)
    bool monochrome = false;       // "M"/"m" first, or NO_COLOR set and not empty
    std::string dataDir;           // --data DIR; empty = look in the usual places
    bool hasSeed = false;          // --seed given
    std::uint64_t seed = 0;        // --seed N
    double speed = 1.0;            // --speed X: waits and delays divided by X
    bool cp860 = false;            // --cp860: show the screen through code page 860
    std::string language = "pt";   // --lang CODE: the language of the texts
    std::string scriptPath;        // --script FILE ("-" = standard input); empty = no script
    long traceWaitsMs = 0;         // --trace-waits MS; 0 = no tracing
    bool traceAttrs = false;       // --trace-attrs: each traced wait's attributes dumped too
    int simulateSeasons = 0;       // --simulate N; 0 = no simulation
    bool keyTest = false;          // --keys: show what the terminal sends for each key
    bool plain = false;            // --plain: the changed rows as lines, for a screen reader
    bool checkData = false;        // --check-data [DIR]: check the data files and end
    std::string checkDataDir;      // its DIR; empty = the directory the game would read
    std::string exportLeagueDir;   // --export-league DIR: the league as spreadsheet files into DIR, then end
    std::string importLeagueDir;   // --import-league DIR: the spreadsheet files of DIR into the --data directory
    std::string historyPath;       // --history FILE: the book of a --simulate run; empty = none
    std::string historyCsvDir;     // --history-csv DIR BOOK: where the CSV files go; empty = no export
    std::string historyCsvBook;    // and the book they are made from
};

// Reads argv[1..argc-1]. noColor is the value of NO_COLOR (null when it is not set).
CommandLine parseCommandLine(int argc, const char* const* argv, const char* noColor);

// An option a web page's address may carry (?seed=21&speed=4&M&cp860&lang=en), and the
// argument of the command line it stands for: the page passes exactly these on.
struct PageOption {
    const char* page;      // its name in the address ("seed")
    const char* argument;  // the command line's argument ("--seed")
    bool takesValue;       // "seed=21" gives "--seed 21"; otherwise the name alone gives it
};
// Every page option; kPageOptionCount of them.
extern const PageOption kPageOptions[];
extern const int kPageOptionCount;

// One line: "usage: bolaro [M|m] [--data DIR] ...".
const char* usageLine();
// The --help text: the usage line and one line per option.
const char* helpText();
