// The live cup match: each stretch of minutes is scored, then shown; at each pause the match is
// drawn again; level ties go to extra time and then to the shoot-out.
#include "season/cup_match.h"

#include "cup/ties.h"
#include "history/season_log.h"
#include "platform/announcements.h"
#include "screen/text.h"
#include "screen/waits.h"

namespace {

// Minutes first..last, within one stretch between two pauses: the goals scored, then shown.
void playCupMinutes(int first, int last, bool human, bool extraTime) {
    CupGoal goals[kMostCupGoals];
    const int count = scoreCupMinutes(first, last, extraTime, goals);
    paint([&] { showCupMinutes(first, last, human, goals, count); });
}

// What every leg does first: the coaches' match count, the zero scores, the 90 minutes with the
// half-time pause given.
template <typename HalfTime>
void playNinetyMinutes(HalfTime halfTime) {
    startCupMatch();
    const bool human = humanInPlay(1);
    playCupMinutes(1, kCupHalfTime, human, false);
    halfTime(human);
    playCupMinutes(kCupHalfTime + 1, kCupFullTime, human, false);
}

// Thirty minutes more for the ties level after 90; a level final shows the clock without goals.
// The clubs still level were all at the half-time pause, and since then only scorers have been
// drawn: their computer tables stand at both pauses of extra time.
void playExtraTime() {
    paint([] {
        showCupPause("PROLONGAMENTO"_cp);
        waitMs(5000);
    });
    redrawCupMatch(kAfterNinetyMinutes, ComputerTables::stand);
    paint([] {
        showRedrawnTies(2);
        blankDecidedTies();
        blankCupStatus(13);
        blankDecidedTies();
    });
    const bool human = humanInPlay(kAfterNinetyMinutes);
    playCupMinutes(kCupFullTime + 1, kCupExtraHalfTime, human, true);
    paint([human] {
        showCupPause("INTERVALO"_cp);
        pauseAtHalfTime(human);
    });
    redrawCupMatch(kAfterNinetyMinutes, ComputerTables::stand);
    paint([] {
        showRedrawnTies(2);
        blankDecidedTies();
        blankCupStatus(9);
    });
    playCupMinutes(kCupExtraHalfTime + 1, kCupMinutes, human, true);
}

// Five kicks each, then a pair at a time; every shoot-out of the round advances in step, and the
// last kick there can be settles them all.
void playShootOut() {
    startShootOut();
    paint(showShootOut);
    const bool human = humanInPlay(kAfterNinetyMinutes);
    int kick = 0;
    while (!allTiesDecided() && kick < kLastPenaltyKick) {
        ++kick;
        paint([kick, human] { showPenaltyKick(kick, human); });
        takePenaltyKick(kick);
        paint([kick, human] { showPenaltyScores(kick, human); });
        decideTies(kAfterPenaltyKick + kick);
        paint(blankDecidedTies);
    }
}

}  // namespace

void playFirstLegLive() {
    // From kick-off to the results' pause, a listener hears only the match's announcements.
    liveMatchShown(true);
    playNinetyMinutes([](bool human) {
        paint([] { showCupPause("INTERVALO"_cp); });
        // Built before kick-off, but the later clubs' finishing drifts reach every player.
        redrawCupMatch(1, ComputerTables::rebuild);
        paint([human] {
            showRedrawnTies(1);
            pauseAtHalfTime(human);
            blankCupStatus(12);
        });
    });
    paint(announceCupResults);
    waitMs(2000);
    liveMatchShown(false);
    noteFirstLeg();
    keepFirstLegAndChangeEnds();
}

void playSecondLegLive(ComputerTables atHalfTime) {
    // From kick-off to the last kick of a shoot-out, a listener hears only the announcements.
    liveMatchShown(true);
    playNinetyMinutes([atHalfTime](bool human) {
        paint([human] {
            showCupPause("INTERVALO"_cp);
            pauseAtHalfTime(human);
        });
        redrawCupMatch(1, atHalfTime);
        paint([] {
            showRedrawnTies(2);
            blankCupStatus(12);
        });
    });
    paint(announceCupResults);
    waitMs(5000);
    decideTies(kAfterNinetyMinutes);
    noteSecondLegAfterNinety();
    if (!allTiesDecided()) playExtraTime();
    waitMs(2000);
    decideTies(kAfterExtraTime);
    noteAfterExtraTime();
    if (!allTiesDecided()) playShootOut();
    noteShootOut();
    liveMatchShown(false);
    closeTies();
    noteTiesClosed();
}
