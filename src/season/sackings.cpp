// Coach sackings. A coach is at risk when his club lost or drew its last match, has more
// defeats than wins in its last five, stands third or lower, has had him for four matches
// and, late in the season, is out of the cup. The worst of them relative to his merit goes;
// a well-placed club tries to lure a coach from a club a little below it, the others take a
// free coach (a person waiting for a club first).
#include "season/sackings.h"

#include <cstdint>

#include "core/rules.h"
#include "history/season_log.h"
#include "match/simulation.h"
#include "platform/random.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/heading.h"
#include "screen/command_keys.h"
#include "screen/sentence.h"
#include "screen/text.h"
#include "screen/waits.h"

namespace {

constexpr int kSackingsRollSides = 10;  // the roll for a round's sackings ...
constexpr int kSackingsRollUpTo = 4;    // ... brings them when it shows at most this: one in two
constexpr int kMostRoundsPerCall = 4;
constexpr int kBottomRow = 25;           // the question row
constexpr double kSafe = 99.0;            // the score of a coach out of danger
constexpr double kSackableBelow = 98.0;   // only a score below this can cost a coach his post
constexpr double kLurableBelow = 97.0;    // only a coach scored below this is offered a move
constexpr int kGamesBeforeSacking = 4;    // a new coach is given four matches
constexpr int kGamesBeforeLured = 11;     // and is only lured away after eleven
constexpr int kCupProtectsFromRound = 10; // from this round on, a club still in the cup is patient
constexpr int kLastOfferingSlot = 23;     // the clubs below this slot never lure a coach
constexpr int kOfferBelowRank = 50;       // place + 2 x slot below this: well placed enough to lure
constexpr int kWindowNearest = 10;        // how far below the sacking club a lured coach's club is
constexpr int kWindowFarthest = 16;
constexpr int kFirstBoxRow = 7;
constexpr int kWaitAfterAnnouncements = 10000;

using CoachFlags = OneBased<bool, kCoachCount, "coach flags">;

bool isCoachIndex(int c) { return c >= 1 && c <= kCoachCount; }

// The coach of club t, or 0 when the record names none that exists.
int coachOf(int t) {
    int c = game.teams[t].coach;
    return isCoachIndex(c) ? c : 0;
}

CoachFlags freeCoaches() {
    CoachFlags free;
    for (int c = 1; c <= kCoachCount; ++c) free[c] = true;
    for (int t = 1; t <= kTeamCount; ++t)
        if (coachOf(t) != 0) free[coachOf(t)] = false;
    return free;
}

bool outOfDanger(int t) {
    const Team& team = game.teams[t];
    return team.form[5] == 'v' || formBalance(t) >= 0 || team.tablePosition <= 2 ||
           (game.currentRound >= kCupProtectsFromRound && team.cupStatus > 0) ||
           game.coaches[coachOf(t)].gamesCoached < kGamesBeforeSacking;
}

// A win weighs more in a higher division; free coaches keep the safe score and are never read.
CoachScores scoreCoaches() {
    CoachScores scores;
    for (int c = 1; c <= kCoachCount; ++c) scores[c] = kSafe;
    for (int t = 1; t <= kTeamCount; ++t) {
        int c = coachOf(t);
        if (c == 0) continue;
        const Coach& coach = game.coaches[c];
        scores[c] = (5 - divisionOf(t)) * coach.merit / (coach.gamesCoached + 1);
        if (outOfDanger(t)) scores[c] = kSafe;
    }
    return scores;
}

// The club with the lowest score among those that can afford a change; the first of equals.
int clubToSack(const CoachScores& scores) {
    int chosen = 0;
    double lowest = kSackableBelow;
    for (int t = 1; t <= kTeamCount; ++t) {
        int c = coachOf(t);
        if (c == 0 || game.teams[t].money <= 0) continue;
        if (scores[c] < lowest) {
            lowest = scores[c];
            chosen = t;
        }
    }
    return chosen;
}

// A free coach drawn at random, a person waiting for a club before anyone else. The draws
// only go on while a coach they may return exists: 36 coaches at 32 clubs always leave four
// free, and a person is only sought when one is free; 0 if nobody were free all the same.
int pickReplacement(const CoachFlags& free) {
    bool anyFree = false, humanFree = false;
    for (int c = 1; c <= kCoachCount; ++c) {
        if (!free[c]) continue;
        anyFree = true;
        if (game.coaches[c].human == 1) humanFree = true;
    }
    if (!anyFree) return 0;
    for (;;) {
        int r = randomInt(kCoachCount) + 1;
        if (free[r] && (!humanFree || game.coaches[r].human == 1)) return r;
    }
}

int rank(int t) { return game.teams[t].tablePosition + 2 * t; }

bool makesAnOffer(int s) { return s <= kLastOfferingSlot && rank(s) < kOfferBelowRank; }

// Asks the human coach of club chosen on row 25 whether he goes to club s.
bool agreesToMove(int chosen, int s) {
    setColour(chosen);
    int row = whereY();
    gotoXY(1, kBottomRow);
    clearToEndOfLine();
    gotoXY(3, kBottomRow);
    writeText(nameInSentence(game.coaches[coachOf(chosen)].name.view()));
    writeText(" : quer ir treinar o "_cp);
    writeText(nameInSentence(game.teams[s].name.view()));
    writeText(" (s/n) ?"_cp);
    int answer = readYesNo();
    setColour(kRoleHighlight);
    gotoXY(1, kBottomRow);
    clearToEndOfLine();
    setColour(kRoleAlert);
    gotoXY(1, row);
    return answer == 'S';
}

void openSackingsScreen() {
    clearScreenIn(kRoleHighlight);
    setColour(kRoleAlert);
    drawSingleBox(2, 2, 79, 4);
    centreOnRow(3, 3, 78, "CHICOTADAS PSICOLOGICAS"_cp);
    gotoXY(1, kFirstBoxRow);
}

// A sacking decided: the club, its coach who goes, and who takes his place.
struct Sacking {
    int club = 0;       // the sacking club
    int sacked = 0;     // its coach, sacked
    int successor = 0;  // the coach who takes the post
    int luredFrom = 0;  // the club the successor leaves, which takes the sacked coach; 0 = he was free
};

// The worst coach at risk goes: a well-placed club lures a coach from a little below it, or
// takes a free coach drawn at random. False when nobody is sacked this time.
bool decideSacking(Sacking& sacking) {
    CoachFlags free = freeCoaches();
    CoachScores scores = scoreCoaches();
    int s = clubToSack(scores);
    if (s == 0) return false;
    int r = pickReplacement(free);
    if (r == 0) return false;
    int offer = makesAnOffer(s) ? findSuccessor(s, scores) : 0;
    if (offer == kNoSuccessor) return false;
    sacking.club = s;
    sacking.sacked = coachOf(s);
    sacking.successor = offer == 0 ? r : coachOf(offer);
    sacking.luredFrom = offer;
    return true;
}

void appoint(int club, int c) {
    game.teams[club].coach = static_cast<std::int16_t>(c);
    game.coaches[c].merit = 0.0;
    game.coaches[c].gamesCoached = 0;
}

// A sacked coach taken on by nobody is free now and keeps his record.
void carryOutSacking(const Sacking& sacking) {
    noteCoachSacked(sacking.sacked);
    if (sacking.luredFrom != 0) noteCoachLured(sacking.successor);
    appoint(sacking.club, sacking.successor);
    if (sacking.luredFrom != 0) appoint(sacking.luredFrom, sacking.sacked);
}

// One announcement box at the cursor's row, the screen opened for the first of them: who was
// sacked and where, then who takes his place. The next box starts right below it. Only paints.
void showSacking(const Sacking& sacking, bool first) {
    if (first) openSackingsScreen();
    int y = whereY();
    drawSingleBox(2, y, 79, y + 3);
    gotoXY(4, y + 1);
    writeText(nameInSentence(game.coaches[sacking.sacked].name.view()));
    writeText(" foi despedido do "_cp);
    writeText(nameInSentence(game.teams[sacking.club].name.view()));
    gotoXY(4, y + 2);
    if (sacking.luredFrom == 0) {
        writeText("Para o seu lugar foi escolhido "_cp);
        writeText(nameInSentence(game.coaches[sacking.successor].name.view()));
    } else {
        // TRANSLATORS: a row of 74 cells with a coach and a club after it: up to 13 cells
        writeText("Troca com "_cp);
        writeText(nameInSentence(game.coaches[sacking.successor].name.view()));
        writeText(" ("_cp);
        writeText(nameInSentence(game.teams[sacking.luredFrom].name.view()));
        writeText(")"_cp);
    }
    gotoXY(1, y + 4);
}

}  // namespace

bool rollForSackings() { return randomInt(kSackingsRollSides) <= kSackingsRollUpTo; }

void coachSackings() {
    int rounds = randomInt(kMostRoundsPerCall) + 1;
    int announced = 0;
    for (int i = 0; i < rounds; ++i) {
        Sacking sacking;
        if (!decideSacking(sacking)) continue;
        carryOutSacking(sacking);
        paint([&sacking, announced] { showSacking(sacking, announced == 0); });
        ++announced;
    }
    if (announced > 0) waitMs(kWaitAfterAnnouncements);
    gotoXY(1, 1);
}

int findSuccessor(int club, const CoachScores& scores) {
    int chosen = 0;
    double best = 0.0;
    for (int t = 1; t <= kTeamCount; ++t) {
        int c = coachOf(t);
        if (t == club || c == 0) continue;
        if (rank(t) < rank(club) + kWindowNearest || rank(t) > rank(club) + kWindowFarthest) continue;
        if (game.teams[t].money <= 0 || scores[c] >= kLurableBelow) continue;
        if (game.coaches[c].gamesCoached < kGamesBeforeLured) continue;
        if (chosen == 0 || scores[c] > best) {
            chosen = t;
            best = scores[c];
        }
    }
    if (chosen == 0) return kNoSuccessor;
    if (isHuman(chosen) && !agreesToMove(chosen, club)) return kNoSuccessor;
    return chosen;
}
