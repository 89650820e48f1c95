// The next rounds ("PROXIMAS JORNADAS"): the coming matches that matter to the club's place.
#include "reports/season_reports.h"

#include <cstdint>

#include "core/game_state.h"
#include "core/rules.h"
#include "reports/report_screen.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/text.h"

namespace {

// Where the club stands and which clubs count as near it.
struct NearBand {
    int club;                    // the club whose office is open
    int position;                // its table position p
    int points;                  // its points q
    int lowPosition, highPosition;  // p - 1 .. p + 1 within 0..8
    int lowPoints, highPoints;      // q - 2 .. q + 2, not below 0

    // Points or position is enough. For a club at position 4 with 20 points, the near clubs have
    // 18 to 22 points or stand at 3 to 5.
    bool near(int team) const {
        const Team& t = game.teams[team];
        return (t.points >= lowPoints && t.points <= highPoints) ||
               (t.tablePosition >= lowPosition && t.tablePosition <= highPosition);
    }
    bool inUpperHalf(int team) const {
        const int pos = game.teams[team].tablePosition;
        return pos >= lowPosition && pos <= position;
    }
    bool inLowerHalf(int team) const {
        const int pos = game.teams[team].tablePosition;
        return pos >= position && pos <= highPosition;
    }
};

NearBand nearBandOf(int club) {
    const Team& t = game.teams[club];
    NearBand band{};
    band.club = club;
    band.position = t.tablePosition;
    band.points = t.points;
    band.lowPosition = t.tablePosition - 1 > 0 ? t.tablePosition - 1 : 0;
    // At position 7 or 8 the band ends at 8; at position 1 the line above starts it at 0, which no
    // table place uses.
    band.highPosition = t.tablePosition + 1 < kClubsPerDivision ? t.tablePosition + 1 : kClubsPerDivision;
    band.lowPoints = t.points - 2 > 0 ? t.points - 2 : 0;
    band.highPoints = t.points + 2;
    return band;
}

// Whether a match of the side (one club near the band, the other above or below it) matters.
bool sideMatters(const NearBand& band, int side, int other) {
    if (!band.near(side)) return false;
    const int sidePos = game.teams[side].tablePosition;
    const int otherPos = game.teams[other].tablePosition;
    // A club at p - 1 or p that meets a higher placed one. For p = 4, the club in third against
    // the leader counts.
    if (otherPos < sidePos && band.inUpperHalf(side)) return true;
    // The mirror case: a club at p or p + 1 that meets a lower placed one. The office's own club
    // is left out, as matchShown judges its matches by the opponent's points.
    return otherPos > sidePos && band.inLowerHalf(side) && side != band.club;
}

bool matchShown(const NearBand& band, int home, int away, int weekRound) {
    // With 20 points, the club's own match against a lower placed opponent is shown from 19 points
    // up. Against a higher placed one sideMatters has already said yes. In the last week of the
    // season the filter is off and all four matches appear.
    const int threshold = band.points - 1;
    return sideMatters(band, home, away) || sideMatters(band, away, home) || weekRound == kRoundsPerSeason ||
           (away == band.club && game.teams[home].points >= threshold) ||
           (home == band.club && game.teams[away].points >= threshold);
}

void writeNextMatch(int home, int away) {
    gotoXY(15, whereY());
    setColour(home);
    writeText(game.teams[home].name.view());
    setColour(kRoleOffice);
    writeText(" "_cp);
    setColour(away);
    writeText(game.teams[away].name.view());
    endLine();
}

}  // namespace

void showNextRounds(int club) {
    const int weekRound = game.currentRound;
    const int division = divisionOf(club);
    setColour(kRoleOffice);
    setWindow(49, 8, 78, 19);
    clearWindow();
    setWindow(2, 2, 46, 19);
    clearWindow();
    centreOnRow(1, 1, 43, "PROXIMAS JORNADAS"_cp);
    endLine();
    endLine();

    const NearBand band = nearBandOf(club);
    // The row is tested before a round starts. From row 13 a round takes one blank row and at most
    // four matches, rows 14 to 17, which leaves the cursor on row 18, the window's last, without
    // scrolling.
    for (int r = weekRound; r <= kRoundsPerSeason && whereY() <= 13; ++r) {
        bool headed = false;
        for (int position = 1; position <= 7; position += 2) {
            const int home = clubAtPosition(division, position, r);
            const int away = clubAtPosition(division, position + 1, r);
            if (!matchShown(band, home, away, weekRound)) continue;
            // The heading waits for the first match that is shown, so a round without one takes no
            // rows. It ends without a line break, and the first match goes on the same row at
            // column 15.
            if (!headed) {
                setColour(kRoleOffice);
                endLine();
                gotoXY(1, whereY());
                writeOrdinal(r, "ª JORNADA"_cp, 3);
                headed = true;
            }
            writeNextMatch(home, away);
        }
    }
    gotoXY(1, 1);
    waitForEsc();
    setFullWindow();
}
