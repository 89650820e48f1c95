// "TREINADORES EM JOGO": the people playing change who plays. A coach who stops playing is run
// by the computer from then on under a name of the coaches file; a new person takes the place
// of a computer coach without a club and waits for a sacking to give him one.
#include "storage/roster.h"

#include <string>
#include <vector>

#include "core/game_state.h"
#include "history/season_log.h"
#include "platform/files.h"
#include "platform/random.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/heading.h"
#include "screen/command_keys.h"
#include "screen/input.h"
#include "screen/text.h"
#include "screen/waits.h"
#include "storage/data_files.h"

namespace {

constexpr int kFirstCoachRow = 6;
constexpr int kCoachNameLength = 16;
constexpr int kCancelPauseMs = 2000;
constexpr int kMissingFilePauseMs = 5000;

// The human coaches in coach index order; the screen numbers them from 1.
std::vector<int> humanCoaches() {
    std::vector<int> humans;
    for (int c = 1; c <= kCoachCount; ++c)
        if (game.coaches[c].human != 0) humans.push_back(c);
    return humans;
}

bool isEmployed(int c) {
    for (int t = 1; t <= kTeamCount; ++t)
        if (game.teams[t].coach == c) return true;
    return false;
}

bool isFreeComputerCoach(int c) { return !isEmployed(c) && game.coaches[c].human == 0; }

bool canAddCoach(int humans) {
    if (humans >= kMaxHumanCoaches) return false;
    for (int c = 1; c <= kCoachCount; ++c)
        if (isFreeComputerCoach(c)) return true;
    return false;
}

void drawRoster(const std::vector<int>& humans, bool canRemove, bool canAdd) {
    clearScreenIn(kRoleOffice);
    setColour(kRoleMisc);
    drawSingleBox(25, 3, 55, 11);
    centreOnRow(4, 26, 54, "TREINADORES EM JOGO"_cp);
    for (int i = 0; i < static_cast<int>(humans.size()); ++i) {
        gotoXY(27, kFirstCoachRow + i);
        writeNumber(i + 1);
        writeText(" "_cp);
        writeText(game.coaches[humans[static_cast<std::size_t>(i)]].name.view());
    }
    drawSingleBox(25, 13, 55, 17);
    if (canRemove) writeAt(27, 14, "F1  Anular treinador"_cp);
    if (canAdd) writeAt(27, 15, "F2  Novo treinador"_cp);
    writeAt(27, 16, "Esc Fim"_cp);
    gotoXY(1, 1);
}

// Reads keys until a digit 0..last and shows it; returns its value.
int readDigitUpTo(int last) {
    if (last > 9) last = 9;
    for (;;) {
        const int key = readOrdinaryKey();  // -1 for an extended key: its scan code is no digit
        if (key >= '0' && key <= '0' + last) {
            writeChar(static_cast<std::uint8_t>(key));
            return key - '0';
        }
    }
}

bool isSomeCoachesName(const std::string& name) {
    TextView text = viewOf(name);
    for (int c = 1; c <= kCoachCount; ++c)
        if (game.coaches[c].name.equals(text)) return true;
    return false;
}

// The coaches file's first name that no coach carries: the names that human coaches replaced
// come back into play. The coach keeps his name when there is none before an empty line or
// the end of the file.
void takeUnusedName(int c) {
    TextReader reader;
    openTextFile(dataFilePath(kCoachesFileName), reader);
    for (;;) {
        std::string line = readTextField(reader, kCoachNameLength);
        skipLine(reader);
        if (line.empty()) return;
        if (!isSomeCoachesName(line)) {
            game.coaches[c].name.assign(viewOf(line));
            return;
        }
    }
}

void cancelled() {
    beep();
    waitMs(kCancelPauseMs);
}

// F1: one of the human coaches stops playing, after a confirmation.
void removeCoach(const std::vector<int>& humans) {
    setColour(kRoleMisc);
    drawSingleBox(25, 13, 55, 17);
    if (!fileExists(dataFilePath(kCoachesFileName))) {
        writeAt(27, 15, "Näo encontrei TREINAD.BLR"_cp);
        waitMs(kMissingFilePauseMs);
        return;
    }
    writeAt(27, 14, "Nº treinador: "_cp);
    int d = readDigitUpTo(static_cast<int>(humans.size()));
    if (d == 0) {
        cancelled();
        return;
    }
    int c = humans[static_cast<std::size_t>(d - 1)];
    drawSingleBox(25, 13, 55, 17);
    writeAt(27, 14, game.coaches[c].name.view());
    // TRANSLATORS: inside a box to column 54, the answer after it: up to 22 cells
    writeAt(27, 15, "deixa de jogar? "_cp);
    int answer = readYesNo();
    writeChar(answerLetter(answer));
    if (answer == 'N') {
        cancelled();
        return;
    }
    noteCoachLeft(c);
    game.coaches[c].human = 0;
    takeUnusedName(c);
}

// F2: a new person joins, in the place of a computer coach without a club.
void addCoach() {
    setColour(kRoleMisc);
    drawSingleBox(25, 13, 55, 17);
    writeAt(27, 14, "Nome: "_cp);
    std::string name;
    while (name.empty()) {
        gotoXY(33, 14);
        name = readLine(kCoachNameLength, TextView{});
    }
    int c;
    do c = randomInt(kCoachCount) + 1;
    while (!isFreeComputerCoach(c));
    game.coaches[c].name.assign(viewOf(name));
    game.coaches[c].human = 1;
}

}  // namespace

void showCoachRoster() {
    for (;;) {
        std::vector<int> humans = humanCoaches();
        bool canRemove = humans.size() >= 2;
        bool canAdd = canAddCoach(static_cast<int>(humans.size()));
        drawRoster(humans, canRemove, canAdd);
        int key;
        do key = waitCommandKey();
        while (!(key == kCmdEsc || (key == kCmdF1 && canRemove) || (key == kCmdF2 && canAdd)));
        if (key == kCmdEsc) return;
        if (key == kCmdF1) removeCoach(humans);
        else addCoach();
    }
}
