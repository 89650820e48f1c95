// The program: arguments, where the data files are, host start-up, the game, exit. Every file,
// stream and way out goes through platform/.
#include <cstdint>
#include <string>
#include <vector>

#include "command_line.h"
#include "core/game_state.h"
#include "history/book.h"
#include "history/book_csv.h"
#include "key_test.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/decimal_text.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/language.h"
#include "platform/random.h"
#include "screen/colours.h"
#include "season/season.h"
#include "simulation_summary.h"
#include "storage/data_check.h"
#include "storage/data_directory.h"

namespace {

constexpr int kStatusUsage = 2;

// A simulation answers the start-up questions as nobody: no saved game, no coach names.
const char kSimulationAnswers[] = "\"N\" <Enter>\n";

// Each season's line as soon as it is decided, so a long run shows its progress.
void printSeasonLine(int season) { writeStandardOutput(seasonLine(season)); }

// A data file the game cannot start on is named with its line, as --check-data names it,
// rather than left to stop the simulation at the error screen, which nobody sees.
void refuseDataTheGameStopsAt(const std::string& dir) {
    for (const DataProblem& problem : checkDataFiles(dir))
        if (problem.stopsTheGame) exitWithMessage(1, "the simulation cannot start: " + describeProblem(problem));
    resetGameState();  // the check read the files into the records; the game reads them afresh
}

// The book of the simulated seasons, written whole once they are over (through a temporary
// file and a rename, as every book).
void writeSimulationBook(const std::string& path) {
    const std::string text = bookText(false);
    if (fileWriteAll(path, std::vector<std::uint8_t>(text.begin(), text.end())) != FileStatus::Ok)
        exitWithMessage(1, "cannot write the history book " + path);
}

[[noreturn]] void runSimulation(int seasons, const std::string& dataDir, const std::string& historyPath) {
    refuseDataTheGameStopsAt(dataDir);
    hostStartSimulationAnswers(kSimulationAnswers);
    setBookKept(!historyPath.empty());  // nobody reads the book of a simulation without --history
    setSeasonLimit(seasons);
    setSeasonDecidedHook(printSeasonLine);
    std::uint64_t startNs = clockMonotonicNs();
    mainSequence();
    double seconds = static_cast<double>(clockMonotonicNs() - startNs) / 1e9;
    if (!historyPath.empty()) writeSimulationBook(historyPath);
    writeStandardOutput(simulationSummary(seasonsPlayed()));
    writeStandardError("bolaro: " + std::to_string(seasonsPlayed()) + " seasons in " + formatFixed(seconds, 3) + " s, " +
                       formatFixed(seconds > 0 ? seasonsPlayed() / seconds : 0.0, 0) + " seasons a second\n");
    exitProgram(0);
}

// --check-data: the problems on standard output, one a line; status 1 when there is any.
[[noreturn]] void runDataCheck(const CommandLine& options) {
    std::string dir = !options.checkDataDir.empty() ? options.checkDataDir
                      : !options.dataDir.empty()    ? options.dataDir
                                                    : chooseDataDirectory(options.dataDir);
    std::vector<DataProblem> problems = checkDataFiles(dir);
    for (const DataProblem& problem : problems) writeStandardOutput(describeProblem(problem) + "\n");
    if (!problems.empty())
        writeStandardError("bolaro: " + std::to_string(problems.size()) + " problem" + (problems.size() == 1 ? "" : "s") +
                           " in the data files of " + dir + "\n");
    exitProgram(problems.empty() ? 0 : 1);
}

[[noreturn]] void runKeys() {
    if (!hostStartTerminal()) exitProgram(kStatusUsage);
    runKeyTest();
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine options = parseCommandLine(argc, argv, environmentValue("NO_COLOR"));
    switch (options.action) {
        case CommandAction::Help:
            writeStandardOutput(helpText());
            return 0;
        case CommandAction::Version:
            writeStandardOutput("bolaro " BOLARO_VERSION "\n");
            return 0;
        case CommandAction::UsageError:
            exitWithMessage(kStatusUsage, options.error + "\n" + usageLine());
        case CommandAction::Play:
            break;
    }
    if (!options.historyCsvDir.empty()) {
        std::string error;
        if (!writeBookCsv(options.historyCsvDir, options.historyCsvBook, error)) exitWithMessage(1, error);
        return 0;
    }

    setMonochrome(options.monochrome);
    setDisplayCp860(options.cp860);
    setLanguage(options.language);
    if (options.hasSeed) randomSetFixedSeed(options.seed);
    clockSetSpeed(options.speed);
    if (!options.checkData) {
        std::string problem = dataOptionProblem(options.dataDir);
        if (!problem.empty()) exitWithMessage(kStatusUsage, problem + "\n" + usageLine());
    }
    const std::string dataDirectory = chooseDataDirectory(options.dataDir);
    setDataDirectory(dataDirectory);

    if (options.checkData) runDataCheck(options);
    if (options.keyTest) runKeys();
    if (options.simulateSeasons > 0) runSimulation(options.simulateSeasons, dataDirectory, options.historyPath);
    if (!options.scriptPath.empty()) {
        hostStartHeadlessScript(options.scriptPath, options.traceWaitsMs, options.traceAttrs);
    } else {
#ifdef __EMSCRIPTEN__
        hostStartWeb();  // the web build's page is the player's screen
#else
        if (!hostStartTerminal()) exitProgram(kStatusUsage);
#endif
    }
    mainSequence();
    exitProgram(0);
}
