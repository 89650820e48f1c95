// The invariant checker of the game state.
#include "core/invariants.h"

#include <cstdint>

#include "core/game_state.h"
#include "core/rules.h"

namespace {

constexpr int kFewestSupporters = 4000;   // the drift's lowest target (slot 32 in eighth place)
constexpr int kMostSupporters = 63999;    // its highest (slot 1 first, the random part at most)
constexpr int kScorerListLength = 99;
constexpr int kTopCupStatus = 4;

struct Faults {
    std::vector<std::string> lines;
    void add(const std::string& what) { lines.push_back(what); }
    // "who: field value outside low..high" when value is not in [low, high].
    void range(const std::string& who, const char* field, double value, double low, double high) {
        if (value >= low && value <= high) return;
        add(who + ": " + field + " " + number(value) + " outside " + number(low) + ".." + number(high));
    }
    void notNegative(const std::string& who, const char* field, double value) {
        if (value < 0) add(who + ": " + field + " " + number(value) + " is negative");
    }
    static std::string number(double value) {
        auto whole = static_cast<long long>(value);
        return static_cast<double>(whole) == value ? std::to_string(whole) : std::to_string(value);
    }
};

std::string teamName(int t) { return "team " + std::to_string(t); }

void checkCoaches(Faults& f, const GameState& state) {
    int holder[kCoachCount + 1] = {};
    int humans = 0;
    for (int t = 1; t <= kTeamCount; ++t) {
        int c = state.teams[t].coach;
        if (c < 1 || c > kCoachCount) {
            f.add(teamName(t) + ": coach " + std::to_string(c) + " outside 1..36");
            continue;
        }
        if (holder[c] != 0) f.add("coach " + std::to_string(c) + " coaches " + teamName(holder[c]) + " and " + teamName(t));
        holder[c] = t;
    }
    for (int c = 1; c <= kCoachCount; ++c) {
        const Coach& coach = state.coaches[c];
        std::string who = "coach " + std::to_string(c);
        f.notNegative(who, "gamesCoached", coach.gamesCoached);
        f.range(who, "human", coach.human, 0, 1);
        if (coach.human == 1) ++humans;
    }
    if (humans > kMaxHumanCoaches) f.add(std::to_string(humans) + " human coaches, more than 5");
}

void checkSquads(Faults& f, const GameState& state) {
    int squadOf[kPlayerCount + 1] = {};
    for (int t = 1; t <= kTeamCount; ++t) {
        const Team& team = state.teams[t];
        f.range(teamName(t), "squadCount", team.squadCount, kSmallestSquad, kMaxSquad);
        int count = team.squadCount < 0 ? 0 : (team.squadCount > kMaxSquad ? kMaxSquad : team.squadCount);
        for (int k = 1; k <= count; ++k) {
            int p = team.squad[k];
            if (p < 1 || p > kPlayerCount) {
                f.add(teamName(t) + ": squad place " + std::to_string(k) + " holds player " + std::to_string(p));
                continue;
            }
            if (squadOf[p] != 0)
                f.add("player " + std::to_string(p) + " is in the squads of " + teamName(squadOf[p]) + " and " + teamName(t));
            squadOf[p] = t;
        }
    }
    for (int p = 1; p <= kPlayerCount; ++p)
        if (squadOf[p] == 0) f.add("player " + std::to_string(p) + " is in no squad");
}

void checkPlayers(Faults& f, const GameState& state) {
    for (int p = 1; p <= kPlayerCount; ++p) {
        const Player& player = state.players[p];
        std::string who = "player " + std::to_string(p);
        f.range(who, "strength", player.strength, kLowestStrength, kHighestStrength);
        f.range(who, "finishing", player.finishing, 0.0, kHighestFinishing);
        f.notNegative(who, "lockRounds", player.lockRounds);
        f.notNegative(who, "seasonGoals", player.seasonGoals);
        f.notNegative(who, "holdCount", player.holdCount);
        f.range(who, "scorerRank", player.scorerRank, 0, kScorerListLength);
    }
}

void checkClub(Faults& f, const GameState& state, int t) {
    const Team& team = state.teams[t];
    std::string who = teamName(t);
    f.range(who, "standCount", team.standCount, 1, kMaxStands);
    for (int s = 1; s <= kMaxStands && s <= team.standCount; ++s) {
        // The one stand a club keeps when its last ran out goes on losing life below 0.
        bool keptStand = s == 1 && team.standCount == 1;
        f.range(who, "standLife", team.standLife[s], keptStand ? -32768 : 0, kNewStandLife);
        if (s > 1 && team.standLife[s] < team.standLife[s - 1])
            f.add(who + ": standLife not ascending at stand " + std::to_string(s));
    }
    f.range(who, "supporters", team.supporters, kFewestSupporters, kMostSupporters);
    f.range(who, "cupStatus", team.cupStatus, 0, kTopCupStatus);
    f.notNegative(who, "lastAttendance", team.lastAttendance);
    const char* counters[] = {"wins", "draws", "defeats", "goalsFor", "goalsAgainst", "points"};
    const std::int16_t values[] = {team.wins, team.draws, team.defeats, team.goalsFor, team.goalsAgainst, team.points};
    for (int i = 0; i < 6; ++i) f.notNegative(who, counters[i], values[i]);
    if (team.points != 2 * team.wins + team.draws)
        f.add(who + ": points " + std::to_string(team.points) + " are not twice the wins plus the draws");
    for (int r = 1; r <= kRoundsPerSeason; ++r) {
        f.notNegative(who, "roundGoalsFor", team.roundGoalsFor[r]);
        f.notNegative(who, "roundGoalsAgainst", team.roundGoalsAgainst[r]);
    }
    for (int d = 1; d <= kDivisionCount; ++d) {
        f.notNegative(who, "seasonsInDivision", team.seasonsInDivision[d]);
        f.notNegative(who, "championships", team.championships[d]);
        f.range(who, "bestPosition", team.bestPosition[d], 0, kClubsPerDivision);
    }
    for (int k = 1; k <= team.cupHistory.size(); ++k) f.notNegative(who, "cupHistory", team.cupHistory[k]);
    for (int k = 1; k <= team.gateHistory.size(); ++k) {
        f.notNegative(who, "gate spectators", team.gateHistory[k].spectators);
        f.notNegative(who, "gate receipts", team.gateHistory[k].receipts);
    }
}

void checkDivision(Faults& f, const GameState& state, int division) {
    std::string who = "division " + std::to_string(division);
    long wins = 0, defeats = 0, goalsFor = 0, goalsAgainst = 0;
    bool placed[kClubsPerDivision + 1] = {};
    int first = firstTeamOf(division);
    int games = -1;
    for (int t = first; t < first + kClubsPerDivision; ++t) {
        const Team& team = state.teams[t];
        wins += team.wins;
        defeats += team.defeats;
        goalsFor += team.goalsFor;
        goalsAgainst += team.goalsAgainst;
        int played = team.wins + team.draws + team.defeats;
        if (games >= 0 && played != games) f.add(who + ": " + teamName(t) + " has played " + std::to_string(played) +
                                                 " league games, the others " + std::to_string(games));
        games = played;
        int place = team.tablePosition;
        if (place < 1 || place > kClubsPerDivision || placed[place])
            f.add(who + ": " + teamName(t) + " has the table place " + std::to_string(place));
        else
            placed[place] = true;
    }
    if (wins != defeats) f.add(who + ": " + std::to_string(wins) + " wins but " + std::to_string(defeats) + " defeats");
    if (goalsFor != goalsAgainst)
        f.add(who + ": " + std::to_string(goalsFor) + " goals for but " + std::to_string(goalsAgainst) + " against");
}

}  // namespace

std::vector<std::string> invariantFaults() { return invariantFaults(game); }

std::vector<std::string> invariantFaults(const GameState& state) {
    Faults f;
    checkCoaches(f, state);
    checkSquads(f, state);
    checkPlayers(f, state);
    for (int t = 1; t <= kTeamCount; ++t) checkClub(f, state, t);
    for (int d = 1; d <= kDivisionCount; ++d) checkDivision(f, state, d);
    f.range("the game", "economyFactor", state.economyFactor, kLowestEconomy, kHighestEconomy);
    return f.lines;
}
