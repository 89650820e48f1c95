// The summary of a simulation, read from the honour lists and the clubs' records.
#include "simulation_summary.h"

#include "core/game_state.h"
#include "core/rules.h"

namespace {

// A record's text with its trailing blanks dropped, as UTF-8 through the display table.
template <int N>
std::string shown(const ShortString<N>& text) {
    const TextView shownText = text.trimmed();
    return cp437ToDisplayUtf8(shownText.bytes, shownText.length);
}

// Pads UTF-8 text with blanks to a width in characters (not bytes).
std::string padded(const std::string& utf8, int width) {
    int characters = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    std::string out = utf8;
    if (characters < width) out.append(width - characters, ' ');
    return out;
}

// A number right-aligned in width characters.
std::string rightAligned(long value, std::size_t width) {
    std::string digits = std::to_string(value);
    return digits.size() < width ? std::string(width - digits.size(), ' ') + digits : digits;
}

// Two blanks and the coach's name, or nothing when the name is blank (no trailing blanks).
std::string coachColumn(int coach) {
    if (coach < 1 || coach > kCoachCount) return "";
    std::string name = shown(game.coaches[coach].name);
    return name.empty() ? name : "  " + name;
}

// One honour list, oldest first; both lists gain one entry a season, so the k-th of m
// entries belongs to season seasonsPlayed - m + k.
void appendHonours(std::string& out, const char* title, const HonourList& list,
                   int seasonsPlayed) {
    int entries = 0;
    for (int k = 1; k <= kHonourCount; ++k)
        if (list[k].coach != 0) ++entries;
    out += title;
    out += entries == 0 ? " none\n" : "\n";
    int listed = 0;
    for (int k = 1; k <= kHonourCount; ++k) {
        const HonourRecord& entry = list[k];
        if (entry.coach == 0) continue;
        ++listed;
        std::string season = "  season " + rightAligned(seasonsPlayed - entries + listed, 3) + "  ";
        out += season + padded(shown(entry.teamName), 14) + coachColumn(entry.coach) + "\n";
    }
}

// The club in first place of the division, or "-" when its table has no first place.
std::string divisionChampion(int division) {
    int club = clubAtPlace(division, 1);
    return club == 0 ? "-" : shown(game.teams[club].name);
}

// The one club left in the cup after its final; "-" when nobody won it (or, in a game whose
// cup did not end, when more than one club is still in it).
std::string cupWinner() {
    const int winner = lastClubInCup();
    return winner == 0 ? "-" : shown(game.teams[winner].name);
}

// The club whose squad holds the player, 0 when none does.
int clubOf(int player) {
    for (int t = 1; t <= kTeamCount; ++t)
        for (int k = 1; k <= game.teams[t].squadCount; ++k)
            if (game.teams[t].squad[k] == player) return t;
    return 0;
}

// The first of the top-scorer list with his club and goals; "-" when nobody scored.
std::string topScorer() {
    int player = game.scorerList[1];
    if (player < 1 || player > kPlayerCount || game.players[player].seasonGoals <= 0) return "-";
    int club = clubOf(player);
    return shown(game.players[player].name) + " (" + (club == 0 ? "-" : shown(game.teams[club].name)) + ") " +
           std::to_string(game.players[player].seasonGoals);
}

}  // namespace

std::string seasonLine(int season) {
    std::string line = "season " + std::to_string(season);
    for (int d = 1; d <= kDivisionCount; ++d) line += " | " + divisionChampion(d);
    return line + " | cup " + cupWinner() + " | " + topScorer() + "\n";
}

std::string simulationSummary(int seasonsPlayed) {
    std::string out = "bolaro: " + std::to_string(seasonsPlayed) + (seasonsPlayed == 1 ? " season" : " seasons") +
                      " simulated\n";
    appendHonours(out, "League champions:", game.leagueChampions, seasonsPlayed);
    appendHonours(out, "Cup winners:", game.cupWinners, seasonsPlayed);
    out += "Divisions of the next season:\n";
    for (int t = 1; t <= kTeamCount; ++t) {
        const Team& team = game.teams[t];
        std::string money = rightAligned(team.money, 12);
        out += "  " + std::to_string(divisionOf(t)) + "  " + padded(shown(team.name), 14) + money +
               coachColumn(team.coach) + "\n";
    }
    return out;
}
