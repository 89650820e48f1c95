// The program: arguments, where the data files are, host start-up, the game, exit. Every file,
// stream and way out goes through platform/.
#include <cstdint>
#include <string>
#include <vector>

#include "command_line.h"
#include "core/game_state.h"
#include "key_test.h"
#include "page_data.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/decimal_text.h"
#include "platform/files.h"
#include "platform/headless_presenter.h"
#include "platform/host.h"
#include "platform/language.h"
#include "platform/player_presenter.h"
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

[[noreturn]] void runSimulation(int seasons, const std::string& dataDir) {
    refuseDataTheGameStopsAt(dataDir);
    PresenterOptions answers;
    answers.script = scriptOfText(kSimulationAnswers);
    if (answers.script == nullptr || !hostStart(kSimulationPresenter, answers))
        exitWithMessage(1, "cannot start the simulation");
    setSeasonLimit(seasons);
    setSeasonDecidedHook(printSeasonLine);
    std::uint64_t startNs = clockMonotonicNs();
    mainSequence();
    double seconds = static_cast<double>(clockMonotonicNs() - startNs) / 1e9;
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
    if (!hostStart(playerPresenter())) exitProgram(kStatusUsage);
    runKeyTest();
}

// The front end the command line asks for: the one place that chooses among them (a new front
// end is one more line here). The simulation and the key test choose their own above.
const Presenter& choosePresenter(const CommandLine& options) {
    if (!options.scriptPath.empty()) return kHeadlessPresenter;
    return playerPresenter();  // the terminal, or the page in the web build
}

PresenterOptions presenterOptionsOf(const CommandLine& options) {
    PresenterOptions start;
    start.scriptPath = options.scriptPath;
    start.traceWaitsMs = options.traceWaitsMs;
    start.traceAttrs = options.traceAttrs;
    return start;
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
        case CommandAction::PageData:
            writeStandardOutput(pageDataScript());
            return 0;
        case CommandAction::UsageError:
            exitWithMessage(kStatusUsage, options.error + "\n" + usageLine());
        case CommandAction::Play:
            break;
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
    if (options.simulateSeasons > 0) runSimulation(options.simulateSeasons, dataDirectory);
    if (!hostStart(choosePresenter(options), presenterOptionsOf(options))) exitProgram(kStatusUsage);
    mainSequence();
    exitProgram(0);
}
