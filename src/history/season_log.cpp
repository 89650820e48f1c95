// The season's log: what the records hold at each moment the conductor names, copied into the
// book's season in progress, and the season's line made at its end.
#include "history/season_log.h"

#include <string>

#include "core/cup_calendar.h"
#include "core/game_state.h"
#include "core/rules.h"
#include "history/book.h"
#include "match/fixtures.h"
#include "platform/codepage.h"

namespace {

constexpr int kFinalRound = 5;  // the cup's fifth round is its final, one match

// A name of the records as the book keeps it: UTF-8 through code page 437, no trailing blanks.
template <int N>
std::string bookName(const ShortString<N>& text) {
    const TextView name = text.trimmed();
    return cp437ToUtf8(name.bytes, name.length);
}

std::string clubName(int team) { return team >= 1 && team <= kTeamCount ? bookName(game.teams[team].name) : ""; }

int cupRoundNow() { return cupRoundOf(game.cupSize); }

int tiesNow() { return game.cupSize < 0 ? 0 : (game.cupSize > kTeamCount / 2 ? kTeamCount / 2 : game.cupSize); }
int homeOfTie(int k) { return game.cupDraw[2 * k - 1]; }
int awayOfTie(int k) { return game.cupDraw[2 * k]; }
bool isClub(int team) { return team >= 1 && team <= kTeamCount; }
// Both clubs of the tie still level at the checkpoint just passed.
bool stillLevel(int home, int away) { return club(home).cupStatus > 1 && club(away).cupStatus > 1; }

int marginOf(int goals) { return goals < 0 ? -goals : goals; }

// A match against the season's records: a bigger margin, more goals, a bigger crowd replace them.
void noteMatch(const BookMatch& match) {
    BookRecords& records = book.soFar.records;
    const int margin = marginOf(match.homeGoals - match.awayGoals);
    const BookMatch& win = records.biggestWin;
    if (margin > 0 && (win.home.empty() || margin > marginOf(win.homeGoals - win.awayGoals))) {
        records.biggestWin = match;
        records.biggestWin.spectators = 0;
    }
    const BookMatch& goals = records.mostGoals;
    if (match.homeGoals + match.awayGoals > 0 &&
        (goals.home.empty() || match.homeGoals + match.awayGoals > goals.homeGoals + goals.awayGoals)) {
        records.mostGoals = match;
        records.mostGoals.spectators = 0;
    }
}

void noteGate(const BookMatch& match) {
    BookMatch& gate = book.soFar.records.highestGate;
    if (match.spectators > 0 && (gate.home.empty() || match.spectators > gate.spectators)) {
        gate = match;
        gate.homeGoals = gate.awayGoals = 0;
    }
}

BookMatch cupMatch(int home, int away, int leg) {
    BookMatch match;
    match.home = clubName(home);
    match.away = clubName(away);
    match.cup = true;
    match.round = cupRoundNow();
    match.leg = match.round == kFinalRound ? 0 : leg;
    return match;
}

// The log's tie of this round between the two slots, either way round; null when none.
BookCupTie* loggedTie(int a, int b) {
    const int round = cupRoundNow();
    for (BookCupTie& tie : book.soFar.cup)
        if (tie.round == round && ((tie.homeSlot == a && tie.awaySlot == b) || (tie.homeSlot == b && tie.awaySlot == a)))
            return &tie;
    return nullptr;
}

BookCupTie& newTie(int home, int away) {
    BookCupTie tie;
    tie.round = cupRoundNow();
    tie.home = clubName(home);
    tie.away = clubName(away);
    tie.homeSlot = home;
    tie.awaySlot = away;
    book.soFar.cup.push_back(tie);
    return book.soFar.cup.back();
}

// The goals of the leg just played, as [tie home, tie away] (the second leg is at the other
// ground, so its home side is the tie's away club): a new leg, or the last one again after its
// extra time.
void setLastLeg(BookCupTie& tie, bool newLeg) {
    if (newLeg || tie.legs.empty()) tie.legs.resize(tie.legs.size() + 2);
    tie.legs[tie.legs.size() - 2] = club(tie.homeSlot).matchGoals;
    tie.legs[tie.legs.size() - 1] = club(tie.awaySlot).matchGoals;
}

// The last leg's match of the tie: who was at home, and its score.
BookMatch lastLegMatch(const BookCupTie& tie) {
    const bool secondLeg = tie.legs.size() == 4;
    const int home = secondLeg ? tie.awaySlot : tie.homeSlot;
    const int away = secondLeg ? tie.homeSlot : tie.awaySlot;
    BookMatch match = cupMatch(home, away, secondLeg ? 2 : 1);
    match.homeGoals = club(home).matchGoals;
    match.awayGoals = club(away).matchGoals;
    return match;
}

template <typename Each>
void forEachTieInPlay(Each each) {
    for (int k = 1; k <= tiesNow(); ++k) {
        const int home = homeOfTie(k), away = awayOfTie(k);
        if (isClub(home) && isClub(away)) each(home, away);
    }
}

void noteCoachEvent(int coach, const char* what) {
    if (!book.kept) return;
    if (coach < 1 || coach > kCoachCount || game.coaches[coach].human == 0) return;
    book.soFar.coachEvents.push_back(BookCoachEvent{coach, what, bookName(game.coaches[coach].name)});
}

int clubOfCoach(int coach) {
    for (int t = 1; t <= kTeamCount; ++t)
        if (game.teams[t].coach == coach) return t;
    return 0;
}

int clubOfPlayer(int player) {
    for (int t = 1; t <= kTeamCount; ++t)
        for (const int p : squadPlayers(t))
            if (p == player) return t;
    return 0;
}

// The fate of a coach from the season's events: leaving outweighs a sacking, a sacking a move.
std::string fateOf(int coach) {
    std::string fate = "stayed";
    for (const BookCoachEvent& e : book.soFar.coachEvents) {
        if (e.coach != coach) continue;
        if (e.what == "left" || fate == "left") fate = "left";
        else if (e.what == "sacked" || fate == "sacked") fate = "sacked";
        else fate = e.what;
    }
    return fate;
}

BookCoach coachLine(int coach) {
    BookCoach line;
    line.coach = bookName(game.coaches[coach].name);
    // One who stopped playing is named as he was then: his coach takes another name.
    for (const BookCoachEvent& e : book.soFar.coachEvents)
        if (e.coach == coach && e.what == "left") line.coach = e.name;
    const int team = clubOfCoach(coach);
    if (team != 0) {
        line.club = clubName(team);
        line.division = divisionOf(team);
        line.place = game.teams[team].tablePosition;
    }
    line.fate = fateOf(coach);
    return line;
}

void recordTables(BookSeason& s) {
    for (int d = 1; d <= kDivisionCount; ++d) {
        for (int place = 1; place <= kClubsPerDivision; ++place) {
            const int t = clubAtPlace(d, place);
            if (t == 0) continue;
            const Team& team = game.teams[t];
            BookTableRow row{clubName(t), place, team.wins + team.draws + team.defeats, team.wins, team.draws,
                             team.defeats, team.goalsFor, team.goalsAgainst, team.points};
            s.tables[d - 1].push_back(row);
            if (place == 1) s.champions[d - 1] = row.club;
            if (row.points > s.records.mostPoints || s.records.mostPointsClub.empty()) {
                s.records.mostPoints = row.points;
                s.records.mostPointsClub = row.club;
                s.records.mostPointsDivision = d;
            }
            // Two up and two down between neighbouring divisions, as the season's end moves them.
            if (d > 1 && place <= 2) s.promoted.push_back(BookMove{row.club, d, d - 1});
            if (d < kDivisionCount && place >= kClubsPerDivision - 1) s.relegated.push_back(BookMove{row.club, d, d + 1});
        }
    }
}

void recordScorers(BookSeason& s) {
    for (int k = 1; k <= game.scorerList.size() && static_cast<int>(s.topScorers.size()) < kBookTopScorers; ++k) {
        const int p = game.scorerList[k];
        if (p < 1 || p > kPlayerCount || game.players[p].seasonGoals <= 0) break;
        s.topScorers.push_back(BookScorer{bookName(game.players[p].name), clubName(clubOfPlayer(p)), game.players[p].seasonGoals});
    }
}

}  // namespace

void noteLeagueRound(int round) {
    if (!book.kept) return;
    for (int d = 1; d <= kDivisionCount; ++d) {
        for (int m = 1; m <= kMatchesPerDivision; ++m) {
            const int home = homeClubOf(d, m, round), away = awayClubOf(d, m, round);
            if (!isClub(home) || !isClub(away)) continue;
            BookMatch match{clubName(home), clubName(away), club(home).matchGoals, club(away).matchGoals,
                            club(home).lastAttendance, false, round, 0};
            noteMatch(match);
            noteGate(match);
        }
    }
}

void noteCupGates() {
    if (!book.kept) return;
    forEachTieInPlay([](int home, int away) {
        if (club(home).cupStatus <= 0 || club(away).cupStatus <= 0) return;
        const GateRecord& gate = club(home).gateHistory[5];
        BookMatch match = cupMatch(home, away, loggedTie(home, away) != nullptr ? 2 : 1);
        match.spectators = gate.matchKind == 1 ? 0 : gate.spectators;
        noteGate(match);
    });
}

void noteFirstLeg() {
    if (!book.kept) return;
    forEachTieInPlay([](int home, int away) {
        if (club(home).cupStatus <= 0 || club(away).cupStatus <= 0) return;
        BookCupTie& tie = newTie(home, away);
        setLastLeg(tie, true);
        noteMatch(lastLegMatch(tie));
    });
}

void noteSecondLegAfterNinety() {
    if (!book.kept) return;
    forEachTieInPlay([](int home, int away) {
        BookCupTie* tie = loggedTie(home, away);
        if (tie == nullptr) {
            // The final starts its tie here; a second leg whose first the log never saw (a game
            // saved without a book) is left out rather than written half known.
            if (cupRoundNow() != kFinalRound) return;
            if (club(home).cupStatus <= 0 && club(away).cupStatus <= 0) return;
            tie = &newTie(home, away);
        }
        setLastLeg(*tie, true);
        tie->extraTime = stillLevel(home, away);
        if (!tie->extraTime) noteMatch(lastLegMatch(*tie));
    });
}

void noteAfterExtraTime() {
    if (!book.kept) return;
    forEachTieInPlay([](int home, int away) {
        BookCupTie* tie = loggedTie(home, away);
        if (tie == nullptr || !tie->extraTime || tie->legs.empty()) return;
        setLastLeg(*tie, false);
        noteMatch(lastLegMatch(*tie));
        tie->penalties = stillLevel(home, away);
    });
}

void noteShootOut() {
    if (!book.kept) return;
    forEachTieInPlay([](int home, int away) {
        BookCupTie* tie = loggedTie(home, away);
        if (tie == nullptr || !tie->penalties) return;
        tie->penaltiesHome = club(tie->homeSlot).matchGoals;
        tie->penaltiesAway = club(tie->awaySlot).matchGoals;
    });
}

void noteTiesClosed() {
    if (!book.kept) return;
    forEachTieInPlay([](int home, int away) {
        BookCupTie* tie = loggedTie(home, away);
        if (tie == nullptr || !tie->winner.empty()) return;
        if (club(tie->homeSlot).cupStatus > 0) tie->winner = tie->home;
        else if (club(tie->awaySlot).cupStatus > 0) tie->winner = tie->away;
    });
}

void noteCoachSacked(int coach) { noteCoachEvent(coach, "sacked"); }
void noteCoachLured(int coach) { noteCoachEvent(coach, "lured"); }
void noteCoachLeft(int coach) { noteCoachEvent(coach, "left"); }

BookSeason recordDecidedSeason() {
    BookSeason decided;
    decided.season = book.soFar.season;
    if (!book.kept) return decided;
    recordTables(decided);
    decided.cup = book.soFar.cup;
    decided.cupWinner = clubName(lastClubInCup());  // empty when the cup did not end
    recordScorers(decided);
    const BookRecords& soFar = book.soFar.records;
    decided.records.biggestWin = soFar.biggestWin;
    decided.records.mostGoals = soFar.mostGoals;
    decided.records.highestGate = soFar.highestGate;
    for (int c = 1; c <= kCoachCount; ++c) {
        bool left = false;
        for (const BookCoachEvent& e : book.soFar.coachEvents) left = left || (e.coach == c && e.what == "left");
        if (game.coaches[c].human != 0 || left) decided.coaches.push_back(coachLine(c));
    }
    // Divisions as they were played: the season's end moves the clubs after this.
    for (int d = 1; d <= kDivisionCount; ++d)
        for (const BookTableRow& row : decided.tables[d - 1]) decided.clubs.push_back(BookClub{row.club, d, 0, 0, 0});
    return decided;
}

void closeSeasonInBook(BookSeason& decided) {
    if (!book.kept) {
        book.soFar = BookSeasonSoFar{};
        book.soFar.season = decided.season + 1;
        return;
    }
    for (BookClub& entry : decided.clubs)
        for (int t = 1; t <= kTeamCount; ++t)
            if (clubName(t) == entry.club) {
                entry.money = game.teams[t].money;
                entry.stands = game.teams[t].standCount;
                entry.supporters = game.teams[t].supporters;
                break;
            }
    appendSeason(decided);
}
