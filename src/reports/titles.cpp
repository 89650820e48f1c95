// The titles of the clubs and of the coaches: league titles on the left, cups on the right.
#include "reports/season_reports.h"

#include <cstdint>

#include "core/game_state.h"
#include "core/rules.h"
#include "reports/report_screen.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/text.h"

namespace {

constexpr int kTitleListRows = 20; // rows of a title list, 5..24
constexpr int kLastListRow = 24;

// The highest count of a list, for the walk from the most titles down.
int highest(const std::int32_t counts[], int n) {
    int top = 0;
    for (int i = 1; i <= n; ++i)
        if (counts[i] > top) top = counts[i];
    return top;
}

int entriesAbove0(const std::int32_t counts[], int n) {
    int k = 0;
    for (int i = 1; i <= n; ++i)
        if (counts[i] > 0) ++k;
    return k < kTitleListRows ? k : kTitleListRows;
}

// A titles list: a name at nameColumn, blanks up to countColumn, the count in width 4.
void writeTitleRow(TextView name, int nameColumn, int countColumn, int count) {
    gotoXY(nameColumn, whereY());
    writeText(name);
    padToColumn(countColumn);
    writeNumber(count, 4);
    endLine();
}

// One box of a titles screen with its heading on the frame line.
void drawTitleBox(int left, int right, int entries, TextView heading, int headingRole) {
    setColour(kRoleFrame);
    drawSingleBox(left, 4, right, entries + 5);
    setColour(headingRole);
    writeAt(left + 1, 4, heading);
    gotoXY(1, 5);
}

void drawTitlesHeading(TextView title) {
    setColour(kRoleFrame);
    drawSingleBox(7, 1, 74, 3);
    setColour(kRoleHeading);
    centreOnRow(2, 8, 73, title);
}

// The clubs with count[club] titles, from the most down, while the list has room.
void writeClubTitleList(const std::int32_t counts[], int nameColumn, int countColumn) {
    for (int v = highest(counts, kTeamCount); v >= 1; --v)
        for (int t = 1; t <= kTeamCount; ++t) {
            if (counts[t] != v || whereY() > kLastListRow) continue;
            setColour(t);
            writeTitleRow(game.teams[t].name.view(), nameColumn, countColumn, v);
        }
}

void writeCoachTitleList(const std::int32_t counts[], int nameColumn, int countColumn) {
    for (int v = highest(counts, kCoachCount); v >= 1; --v)
        for (int t = 1; t <= kTeamCount; ++t) {
            const int c = game.teams[t].coach;
            if (c < 1 || c > kCoachCount || counts[c] != v || whereY() > kLastListRow) continue;
            setColour(game.coaches[c].human == 1 ? kRolePrompt : kRoleHeading);
            writeTitleRow(game.coaches[c].name.view(), nameColumn, countColumn, v);
        }
}

void countCoachEntries(const HonourList& list, std::int32_t counts[]) {
    for (int i = 1; i <= kHonourCount; ++i)
        if (list[i].coach >= 1 && list[i].coach <= kCoachCount) ++counts[list[i].coach];
}

using TitleListWriter = void (*)(const std::int32_t counts[], int nameColumn, int countColumn);

// A titles screen: the league titles of `n` clubs or coaches on the left, their cups on the right.
void showTitleScreen(TextView title, const std::int32_t leagueTitles[], const std::int32_t cups[], int n,
                     int headingRole, TitleListWriter writeList) {
    clearScreenIn(kRoleFrame);
    drawTitlesHeading(title);
    drawTitleBox(7, 39, entriesAbove0(leagueTitles, n), "CAMPEONATOS"_cp, headingRole);
    writeList(leagueTitles, 8, 35);
    drawTitleBox(42, 74, entriesAbove0(cups, n), "TAÇAS"_cp, headingRole);
    writeList(cups, 43, 70);
    gotoXY(1, 1);
}

}  // namespace

void showClubTitles() {
    std::int32_t leagueTitles[kTeamCount + 1] = {};
    std::int32_t cups[kTeamCount + 1] = {};
    for (int t = 1; t <= kTeamCount; ++t) {
        leagueTitles[t] = game.teams[t].championships[1];
        cups[t] = game.teams[t].cupHistory[17];
    }
    showTitleScreen("TITULOS DAS EQUIPAS"_cp, leagueTitles, cups, kTeamCount, kRoleHeading, writeClubTitleList);
}

void showCoachTitles() {
    std::int32_t leagueTitles[kCoachCount + 1] = {};
    std::int32_t cups[kCoachCount + 1] = {};
    countCoachEntries(game.leagueChampions, leagueTitles);
    countCoachEntries(game.cupWinners, cups);
    showTitleScreen("TITULOS DOS TREINADORES NAS ULTIMAS 20 EPOCAS"_cp, leagueTitles, cups, kCoachCount, kRoleFrame,
                    writeCoachTitleList);
}
