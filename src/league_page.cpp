// The page's league editor (web/league_editor.js) reads, checks and writes the league's
// spreadsheet files through the game's own code: these functions are exported from the web
// build and called by the page between two steps of the running game (which waits, in a key
// wait or a timer, whenever the page runs; the page calls them directly, not through ccall,
// which would wait for that wait to end). The import and the export work in the game's records,
// so each keeps the running game's records aside and puts them back.
// Called by the page; calls storage/league_csv, platform/csv_sheet, platform/files and the code
// pages (platform/codepage).
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/codepage.h"
#include "platform/csv_sheet.h"
#include "platform/files.h"
#include "storage/data_files.h"
#include "storage/league_csv.h"

namespace {

// The last answer to the page, kept until the next call (the page copies it at once).
std::string pageAnswer;

// The running game's records, kept aside while a league passes through the records.
struct KeptGame {
    std::unique_ptr<GameState> saved = std::make_unique<GameState>(game);  // the game as it was
    ~KeptGame() { game = *saved; }
};

const char* answer(std::string text) {
    pageAnswer = std::move(text);
    return pageAnswer.c_str();
}

std::string problemLines(const std::vector<DataProblem>& problems) {
    std::string out;
    for (const DataProblem& problem : problems) out += describeProblem(problem) + "\n";
    return out;
}

LeagueCsv leagueOf(const char* clubs, const char* players, const char* coaches) { return LeagueCsv{clubs, players, coaches}; }

}  // namespace

extern "C" {

// One spreadsheet file's text as its rows (the header first), a line each, cells parted by
// tabs; "!ROW:COLUMN: message" when it cannot be cut.
__attribute__((used, visibility("default"))) const char* bolaroLeagueCells(const char* csv) {
    CsvSheet sheet;
    CsvFault fault;
    if (!readCsvSheet(csv, sheet, fault))
        return answer("!" + std::to_string(fault.row) + ":" + std::to_string(fault.column) + ": " + fault.message);
    std::string out;
    auto add = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
        out += "\n";
    };
    add(sheet.header);
    for (const auto& row : sheet.rows) add(row);
    return answer(out);
}

// Rows of tab-parted cells, a line each, as a spreadsheet file's text.
__attribute__((used, visibility("default"))) const char* bolaroLeagueCsv(const char* cells) {
    std::string out;
    std::string text = cells;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::vector<std::string> row;
        std::size_t cell = start;
        for (std::size_t tab; (tab = text.find('\t', cell)) < end; cell = tab + 1) row.push_back(text.substr(cell, tab - cell));
        row.push_back(text.substr(cell, end - cell));
        out += csvRow(row);
        start = end + 1;
    }
    return answer(out);
}

// The three files checked as --import-league checks them: its problem lines ("" when none).
__attribute__((used, visibility("default"))) const char* bolaroLeagueCheck(const char* clubs, const char* players,
                                                                         const char* coaches) {
    KeptGame kept;
    return answer(problemLines(leagueFromCsv(leagueOf(clubs, players, coaches), "")));
}

// As --import-league DIR --data dir: the problem lines and nothing written, or "" and the two
// data files written into dir (not yet stored in the browser: the page syncs them).
__attribute__((used, visibility("default"))) const char* bolaroLeagueWrite(const char* clubs, const char* players,
                                                                         const char* coaches, const char* dir) {
    KeptGame kept;
    std::string problems = problemLines(leagueFromCsv(leagueOf(clubs, players, coaches), ""));
    if (!problems.empty()) return answer(problems);
    const std::string teams = teamsFileText();
    const std::string names = coachesFileText();
    const std::string prefix = std::string(dir) + "/";
    // Written without waiting for the browser's storage, which a call of the page cannot do;
    // the page stores them itself.
    if (fileWriteText(prefix + kTeamsFileName, teams, false) != FileStatus::Ok ||
        fileWriteText(prefix + kCoachesFileName, names, false) != FileStatus::Ok)
        return answer(prefix + ": the data files cannot be written\n");
    return answer("");
}

// As --export-league from the data files of dir: the three files' texts parted by form feeds,
// or "!" and the problem lines of a file the game would stop at.
__attribute__((used, visibility("default"))) const char* bolaroLeagueRead(const char* dir) {
    KeptGame kept;
    std::vector<DataProblem> problems = readLeagueFiles(dir);
    if (!problems.empty()) return answer("!" + problemLines(problems));
    LeagueCsv csv = leagueToCsv();
    return answer(csv.clubs + "\f" + csv.players + "\f" + csv.coaches);
}

// A name as the game's screen shows it: the bytes a typed name becomes, through the display
// table in use ("Águias" shows as "åguias" through code page 437); a character the game
// cannot take shows as "?".
__attribute__((used, visibility("default"))) const char* bolaroLeagueShown(const char* utf8) {
    std::string bytes;
    utf8ToDisplayBytes(utf8, std::strlen(utf8), bytes);
    return answer(cp437ToDisplayUtf8(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size())));
}

}  // extern "C"
