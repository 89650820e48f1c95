// The program: arguments, where the data files are, host start-up, the game, exit. Every file,
// stream and way out goes through platform/.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "command_line.h"
#include "core/game_state.h"
#include "history/book.h"
#include "history/book_csv.h"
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
#include "storage/data_files.h"
#include "storage/league_csv.h"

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
    if (fileWriteText(path, text) != FileStatus::Ok)
        exitWithMessage(1, "cannot write the history book " + path);
}

[[noreturn]] void runSimulation(int seasons, const std::string& dataDir, const std::string& historyPath) {
    refuseDataTheGameStopsAt(dataDir);
    PresenterOptions answers;
    answers.script = scriptOfText(kSimulationAnswers);
    if (answers.script == nullptr || !hostStart(kSimulationPresenter, answers))
        exitWithMessage(1, "cannot start the simulation");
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

// Each problem on standard output and the count on standard error; status 1.
[[noreturn]] void refuseLeague(const std::vector<DataProblem>& problems, const std::string& what) {
    for (const DataProblem& problem : problems) writeStandardOutput(describeProblem(problem) + "\n");
    writeStandardError("bolaro: " + std::to_string(problems.size()) + " problem" + (problems.size() == 1 ? "" : "s") + " " +
                       what + "; nothing was written\n");
    exitProgram(1);
}

// Before anything is read: the directory the files go to is there.
void requireDirectory(const std::string& dir) {
    if (!dirExists(dir)) exitWithMessage(1, "no such directory: " + dir);
}

// Writes each file of dir through a temporary and a rename; the first that fails ends the run.
void writeLeagueFiles(const std::string& dir, const std::vector<std::pair<const char*, const std::string*>>& files) {
    for (const auto& [name, text] : files) {
        std::string path = dir + "/" + name;
        if (fileWriteText(path, *text) != FileStatus::Ok)
            exitWithMessage(1, "cannot write " + path);
    }
}

// --export-league DIR: the league the game would read as clubs.csv, players.csv, coaches.csv.
[[noreturn]] void runLeagueExport(const std::string& dataDir, const std::string& dir) {
    requireDirectory(dir);
    std::vector<DataProblem> problems = readLeagueFiles(dataDir);
    if (!problems.empty()) refuseLeague(problems, "in the data files of " + dataDir);
    LeagueCsv csv = leagueToCsv();
    writeLeagueFiles(dir, {{kClubsCsvName, &csv.clubs}, {kPlayersCsvName, &csv.players}, {kCoachesCsvName, &csv.coaches}});
    exitProgram(0);
}

// --import-league DIR --data OUT: the three files of DIR checked and written to OUT as the
// game's data files, or every problem and nothing written.
[[noreturn]] void runLeagueImport(const std::string& dir, const std::string& out) {
    requireDirectory(out);
    LeagueCsv csv;
    std::vector<DataProblem> problems;
    for (auto [name, text] : {std::pair{kClubsCsvName, &csv.clubs}, {kPlayersCsvName, &csv.players}, {kCoachesCsvName, &csv.coaches}}) {
        std::vector<std::uint8_t> bytes;
        std::string path = dir + "/" + name;
        FileStatus status = fileReadAll(path, bytes, kMostDataFileBytes);
        if (status == FileStatus::Ok) text->assign(bytes.begin(), bytes.end());
        else problems.push_back(DataProblem{path, 0, 0, status == FileStatus::TooLarge ? "the file is larger than a megabyte"
                                                         : fileIsRegular(path)          ? "the file cannot be read"
                                                                                        : "no such file"});
    }
    if (!problems.empty()) refuseLeague(problems, "in the league of " + dir);
    problems = leagueFromCsv(csv, dir + "/");
    if (!problems.empty()) refuseLeague(problems, "in the league of " + dir);
    const std::string teams = teamsFileText();
    const std::string coaches = coachesFileText();
    writeLeagueFiles(out, {{kTeamsFileName, &teams}, {kCoachesFileName, &coaches}});
    exitProgram(0);
}

[[noreturn]] void runKeys() {
    if (!hostStart(playerPresenter())) exitProgram(kStatusUsage);
    runKeyTest();
}

// The front end the command line asks for: the one place that chooses among them (a new front
// end is one more line here). The simulation and the key test choose their own above.
const Presenter& choosePresenter(const CommandLine& options) {
    if (!options.scriptPath.empty()) return kHeadlessPresenter;
    if (options.plain) return listenerPresenter();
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
    if (!options.importLeagueDir.empty()) runLeagueImport(options.importLeagueDir, options.dataDir);
    if (!options.checkData) {
        std::string problem = dataOptionProblem(options.dataDir);
        if (!problem.empty()) exitWithMessage(kStatusUsage, problem + "\n" + usageLine());
    }
    const std::string dataDirectory = chooseDataDirectory(options.dataDir);
    setDataDirectory(dataDirectory);

    if (options.checkData) runDataCheck(options);
    if (!options.exportLeagueDir.empty()) runLeagueExport(dataDirectory, options.exportLeagueDir);
    if (options.keyTest) runKeys();
    if (options.simulateSeasons > 0) runSimulation(options.simulateSeasons, dataDirectory, options.historyPath);
    if (!hostStart(choosePresenter(options), presenterOptionsOf(options))) exitProgram(kStatusUsage);
    mainSequence();
    exitProgram(0);
}
