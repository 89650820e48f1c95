// The top scorers ("MELHORES MARCADORES"): up to fifteen places of the scorer list.
#include "reports/season_reports.h"

#include <cstdint>

#include "core/game_state.h"
#include "core/rules.h"
#include "platform/keyboard.h"
#include "reports/report_screen.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/text.h"

namespace {

constexpr int kShownScorers = 15;  // places of the top-scorer list on the screen

// The club whose squad holds the player; the last one when more than one do.
int clubOfPlayer(int player) {
    int club = 0;
    for (int t = 1; t <= kTeamCount; ++t)
        for (int k = 1; k <= game.teams[t].squadCount; ++k)
            if (game.teams[t].squad[k] == player) club = t;
    return club;
}

int goalsOfEntry(int place) {
    const int p = game.scorerList[place];
    return p == 0 ? 0 : game.players[p].seasonGoals;
}

// A group of players level with the sixteenth is left out whole, unless it holds the leader.
int scorerPlacesShown() {
    const int next = kShownScorers + 1;
    if (game.scorerList[next] == 0) return kShownScorers;
    const int level = goalsOfEntry(next);
    if (goalsOfEntry(1) == level) return kShownScorers;
    for (int j = 2; j <= kShownScorers; ++j)
        if (game.scorerList[j] != 0 && goalsOfEntry(j) == level) return j - 1;
    return kShownScorers;
}

void writeCapitals(TextView text) {
    for (int i = 0; i < text.length; ++i) writeChar(static_cast<std::uint8_t>(upcaseKey(text.bytes[i])));
}

void writeScorerRow(int place) {
    const int p = game.scorerList[place];
    const int club = clubOfPlayer(p);
    const int row = whereY();
    setColour(club);
    gotoXY(21, row);
    writeNumber(place, 2);
    writeText(" "_cp);
    gotoXY(24, row);
    if (place == 1) writeCapitals(game.players[p].name.view());
    else writeText(game.players[p].name.view());
    gotoXY(40, row);
    writeText("  "_cp);
    if (club != 0) writeText(game.teams[club].name.view());
    writeNumber(game.players[p].seasonGoals, 4);
    endLine();
}

}  // namespace

void showTopScorers() {
    const int places = scorerPlacesShown();
    clearScreenIn(kRoleOffice);
    setColour(kRoleAlert);
    drawSingleBox(20, 2, 60, 4);
    centreOnRow(3, 21, 59, "MELHORES MARCADORES"_cp);
    drawSingleBox(20, 5, 60, places + 6);
    gotoXY(1, 6);
    for (int j = 1; j <= places; ++j)
        if (game.scorerList[j] != 0) writeScorerRow(j);
    setColour(kRoleMatch);
    gotoXY(1, 1);
}
