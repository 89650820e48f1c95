// What must hold for any bytes given as the league's three spreadsheet files (clubs, players
// and coaches, parted by lines "~~~~"): the import names every problem in one of the three
// files at a row the file has, and a league it takes is written as data files that read back
// into the same records, and exports as files that import again without a problem and export
// the same. Shared by the fuzzer and by the test that replays its corpus; an empty answer
// means all is well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "storage/data_files.h"
#include "storage/league_csv.h"

namespace fuzz_league_csv {

inline LeagueCsv partsOf(const std::uint8_t* data, std::size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    const std::string mark = "\n~~~~\n";
    std::string parts[3];
    std::size_t start = 0;
    for (int k = 0; k < 3 && start <= all.size(); ++k) {
        std::size_t at = k < 2 ? all.find(mark, start) : std::string::npos;
        parts[k] = all.substr(start, at == std::string::npos ? std::string::npos : at - start);
        start = at == std::string::npos ? all.size() + 1 : at + mark.size();
    }
    return LeagueCsv{parts[0], parts[1], parts[2]};
}

inline int linesOf(const std::string& text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

inline std::string problemFault(const DataProblem& p, const LeagueCsv& texts) {
    const std::string* text = p.file == kClubsCsvName ? &texts.clubs : p.file == kPlayersCsvName ? &texts.players
                              : p.file == kCoachesCsvName                                  ? &texts.coaches
                                                                                           : nullptr;
    if (text == nullptr) return "a problem names no file of the league: " + describeProblem(p);
    if (p.line < 0 || p.line > linesOf(*text) || p.column < 0 || p.message.empty())
        return "a problem is named outside its file: " + describeProblem(p);
    return {};
}

// The records the data files hold, as text, to compare two readings.
inline std::string recordsText() {
    std::string out;
    for (int t = 1; t <= kTeamCount; ++t) {
        const Team& team = game.teams[t];
        out += std::string(team.name.chars, team.name.chars + team.name.used()) + "|" +
               std::string(team.nationality.chars, team.nationality.chars + team.nationality.used()) + "|" +
               std::to_string(team.foreColour) + "|" + std::to_string(team.backColour) + "\n";
    }
    for (int p = 1; p <= kPlayerCount; ++p) {
        const Player& player = game.players[p];
        out += std::string(player.name.chars, player.name.chars + player.name.used()) + "|" +
               std::string(player.position.chars, player.position.chars + player.position.used()) + "|" +
               std::string(player.nationality.chars, player.nationality.chars + player.nationality.used()) + "\n";
    }
    for (int c = 1; c <= kCoachCount; ++c)
        out += std::string(game.coaches[c].name.chars, game.coaches[c].name.chars + game.coaches[c].name.used()) + "\n";
    return out;
}

inline std::string trimmedRecords() {
    // The readers keep a field's padding blanks; the import's records have none.
    std::string text = recordsText();
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        std::string trimmed;
        std::size_t field = 0;
        while (field <= line.size()) {
            std::size_t bar = line.find('|', field);
            std::string f = line.substr(field, bar == std::string::npos ? std::string::npos : bar - field);
            while (!f.empty() && f.back() == ' ') f.pop_back();
            trimmed += (field ? "|" : "") + f;
            if (bar == std::string::npos) break;
            field = bar + 1;
        }
        out += trimmed + "\n";
        start = end + 1;
    }
    return out;
}

}  // namespace fuzz_league_csv

inline std::string checkLeagueCsv(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz_league_csv;
    const LeagueCsv texts = partsOf(data, size);
    std::vector<DataProblem> problems = leagueFromCsv(texts, "");
    for (const DataProblem& p : problems) {
        std::string fault = problemFault(p, texts);
        if (!fault.empty()) return fault;
    }
    if (!problems.empty()) return {};

    const std::string imported = trimmedRecords();
    const std::string teams = teamsFileText();
    const std::string coaches = coachesFileText();
    resetGameState();
    TextReader reader;
    reader.bytes.assign(teams.begin(), teams.end());
    for (int t = 1; t <= kTeamCount; ++t) readTeamBlock(reader, t);
    TextReader coachReader;
    coachReader.bytes.assign(coaches.begin(), coaches.end());
    readCoachNames(coachReader);
    if (trimmedRecords() != imported) return "the data files written do not read back as the league imported";

    const LeagueCsv exported = leagueToCsv();
    problems = leagueFromCsv(exported, "");
    if (!problems.empty()) return "the exported league does not import: " + describeProblem(problems[0]);
    const LeagueCsv again = leagueToCsv();
    if (again.clubs != exported.clubs || again.players != exported.players || again.coaches != exported.coaches)
        return "the league exported twice gives two different files";
    return {};
}
