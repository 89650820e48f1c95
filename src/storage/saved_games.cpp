// The save and load dialogs, the directory chooser they share and the automatic save. A save is
// written whole to a temporary file that replaces the old one only once it is on the disk, and a
// load checks the whole file in a copy of the game before the copy replaces it, so neither a
// failed save nor a damaged file can cost the game that was there.
#include "storage/saved_games.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "core/rules.h"
#include "history/book.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/input.h"
#include "screen/text.h"
#include "storage/save_image.h"

namespace {

// ".2" and the two digits of the save-format version 1.0.
constexpr const char* kSaveExtension = ".210";
constexpr const char* kSavePattern = "*.210";
constexpr int kExtensionLength = 4;
constexpr int kSaveNameLength = 8;
constexpr int kDirectoryLength = 50;      // what can be typed at the directory prompt
constexpr int kDirectoryColumn = 16;
constexpr int kLastFieldColumn = 77;      // a shown directory ends here, clear of the box's edge
constexpr int kListedSaves = 20;          // five rows in four columns
constexpr int kListingRows = 5;
constexpr int kListingColumnWidth = 20;
constexpr int kBlinkingWhite = 15 + 16;   // a text colour above 15 blinks

// A host name (UTF-8) as the game's bytes: through code page 437, as names are written, or
// through 860 for a name an earlier build wrote with --cp860; false when neither holds it.
bool gameText(const std::string& host, std::string& cp437) {
    return utf8ToCp437(host.data(), host.size(), cp437) || utf8ToCp860(host.data(), host.size(), cp437);
}

// The game's bytes as a host name, always through code page 437: the same name finds the same
// file whatever the display table ("JOÃO" typed with --cp860 is the file "JOÄO.210").
std::string hostText(const std::string& cp437) {
    return cp437ToUtf8(reinterpret_cast<const std::uint8_t*>(cp437.data()), static_cast<int>(cp437.size()));
}

std::string hostFileName(const std::string& upperName) { return hostText(upperName) + kSaveExtension; }

// The saved games of the current directory by their save names, as a DOS disk would list them:
// only names that can be typed back at the load prompt.
std::vector<std::string> savedGameNames() {
    std::vector<std::string> files;
    std::vector<std::string> names;
    if (!dirList(".", kSavePattern, files)) return names;
    for (const std::string& file : files) {
        std::string name;
        if (!gameText(file.substr(0, file.size() - kExtensionLength), name) || !isPlainSaveName(name)) continue;
        names.push_back(name);
    }
    return names;
}

// The directory as shown at the prompt: a path too long for the row shows its end.
std::string shownDirectory(const std::string& host) {
    std::string shown;
    gameText(host, shown);
    constexpr std::size_t room = kLastFieldColumn - kDirectoryColumn + 1;
    if (shown.size() > room) shown = "..." + shown.substr(shown.size() - (room - 3));
    return shown;
}

void showCurrentDirectory() {
    std::string current;
    dirGetCurrent(current);
    gotoXY(kDirectoryColumn, 8);
    writeText(shownDirectory(current));
    padToColumn(78);
}

// Asks until the current directory is one the player typed (Enter on the shown one keeps it).
// False when the coach gives up (Esc, or the field emptied), as at the name prompt.
bool promptForDirectory() {
    setColour(kRoleHeading);
    drawSingleBox(2, 7, 79, 9);
    setColour(kRolePrompt);
    gotoXY(4, 8);
    writeText("Directoria: "_cp);
    padToColumn(78);
    bool changed = false;
    while (!changed) {
        std::string current;
        dirGetCurrent(current);
        std::string shown = shownDirectory(current);
        gotoXY(kDirectoryColumn, 8);
        std::string typed = readLine(kDirectoryLength, viewOf(shown));
        if (typed.empty()) return false;
        changed = typed == shown || dirChange(hostText(typed));
        showCurrentDirectory();
    }
    return true;
}

// Lists up to 20 saved games, sorted; returns how many were listed.
int listSavedGames() {
    setColour(kRoleHeading);
    drawSingleBox(2, 11, 79, 17);
    setColour(kRolePrompt);
    std::vector<std::string> names = savedGameNames();
    if (names.size() > kListedSaves) names.resize(kListedSaves);
    std::sort(names.begin(), names.end());
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        writeAt(4 + kListingColumnWidth * (i / kListingRows), 12 + i % kListingRows, viewOf(names[i]));
    return static_cast<int>(names.size());
}

// Reads S or N (Y or N in English) and shows it.
int askYesNoEchoed() {
    int key = readYesNo();
    writeChar(answerLetter(key));
    return key;
}

// The name prompt at the foot of the dialog; a name that is not a plain save name is asked
// again. Returns the typed text (empty when the player gave up).
std::string promptForSaveName(TextView initial) {
    std::string name;
    do {
        gotoXY(4, 20);
        padToColumn(78);
        gotoXY(4, 20);
        writeText("Nome da gravacao: "_cp);
        name = readLine(kSaveNameLength, initial);
    } while (!name.empty() && !isPlainSaveName(name));
    return name;
}

void showWaitMessage() {
    setColour(kRolePrompt);
    clearWindow();
    gotoXY(1, 12);
    centreText(2, 79, "AGUARDE UM MOMENTO"_cp);
}

// The whole game into the named file of the current directory, replacing it only when whole,
// then the history book beside it, with the season so far as it stands at this round. A book
// that cannot be written leaves the save as it is: the book is no part of the game.
FileStatus writeSavedGame(const std::string& upperName) {
    const FileStatus status = fileWriteAll(hostFileName(upperName), encodeSaveImage(game));
    if (status == FileStatus::Ok) {
        book.soFar.round = game.currentRound;
        writeBookBeside(hostText(upperName));
    }
    return status;
}

// The file into a copy of the game; the copy replaces the game only when every check passed.
bool readSavedGame(const std::string& hostPath) {
    std::vector<std::uint8_t> bytes;
    if (fileReadAll(hostPath, bytes, kSaveFileBytes) != FileStatus::Ok) return false;
    auto loaded = std::make_unique<GameState>(game);
    if (!decodeSaveImage(bytes.data(), bytes.size(), *loaded).ok) return false;
    game = *loaded;
    const std::string stem = hostPath.substr(0, hostPath.size() - kExtensionLength);
    loadBookBeside(stem, game.currentRound);
    return true;
}

// The message of a damaged book, once, after the load it did not stop.
void showBookSetAside() {
    if (book.setAside.empty()) return;
    std::string shown;
    gameText(book.setAside, shown);
    setColour(kRoleAlert);
    drawSingleBox(10, 9, 70, 16);
    gotoXY(1, 11);
    centreText(11, 69, "O HISTORIAL DESTE JOGO ESTAVA DANIFICADO"_cp);
    gotoXY(1, 12);
    centreText(11, 69, "e foi posto de parte em"_cp);
    gotoXY(1, 13);
    centreText(11, 69, viewOf(shown));
    gotoXY(1, 15);
    centreText(11, 69, "Tecle <ESC> para seguir"_cp);
    book.setAside.clear();
    waitForEsc();
}

// "ERRO A LER O FICHEIRO NAME.210" and the question whether to try again; true for S.
bool askToRetryAfterReadError(const std::string& upperName) {
    setColour(kRoleAlert);
    drawSingleBox(20, 10, 60, 16);
    gotoXY(1, 12);
    centreText(21, 59, viewOf(textOf("ERRO A LER O FICHEIRO "_cp) + upperName + kSaveExtension));
    gotoXY(1, 14);
    centreText(21, 59, "Quer tentar outra vez ? "_cp);
    return askYesNoEchoed() == 'S';
}

}  // namespace

bool isPlainSaveName(const std::string& cp437) {
    if (cp437.empty() || cp437.size() > kSaveNameLength) return false;
    if (cp437.front() == ' ' || cp437.back() == ' ') return false;
    for (char c : cp437) {
        auto byte = static_cast<std::uint8_t>(c);
        if (byte < ' ' || c == '/' || c == '\\' || c == '.') return false;
    }
    return true;
}

std::string upperCaseSaveName(const std::string& cp437) {
    std::string upper = cp437;
    for (char& c : upper) c = static_cast<char>(upcaseKey(static_cast<std::uint8_t>(c)));
    return upper;
}

bool findSavedGame(const std::string& cp437Name, std::string& hostPath) {
    std::string wanted = upperCaseSaveName(cp437Name);
    if (!isPlainSaveName(wanted)) return false;
    std::string exact = hostFileName(wanted);
    if (fileIsRegular(exact)) {
        hostPath = exact;
        return true;
    }
    std::vector<std::string> files;
    if (!dirList(".", kSavePattern, files)) return false;
    for (const std::string& file : files) {
        std::string name;
        if (!gameText(file.substr(0, file.size() - kExtensionLength), name)) continue;
        if (upperCaseSaveName(name) != wanted) continue;
        hostPath = file;
        return true;
    }
    return false;
}

void showDiskError(DiskError kind) {
    setColour(kRoleAlert);
    drawSingleBox(20, 10, 60, 20);
    consoleSetTextColour(kBlinkingWhite);
    gotoXY(1, 12);
    centreText(21, 59, "E R R O"_cp);
    setColour(kRolePrize);
    gotoXY(1, 16);
    centreText(21, 59, kind == DiskError::WriteProtected ? "O disco está protegido contra escrita"_cp
                                                         : "Verifique a disquete"_cp);
    setColour(kRoleAlert);
    gotoXY(1, 19);
    centreText(21, 59, "Tecle <ESC> para seguir"_cp);
    waitForEsc();
    setColour(kRoleHeading);
    drawPlainBox(20, 10, 60, 20);
}

bool chooseSaveDirectory(SaveDialog dialog) {
    setFullWindow();
    setColour(kRoleOffice);
    clearWindow();
    setColour(kRoleHeading);
    drawDoubleBox(2, 2, 79, 4);
    setColour(kRolePrompt);
    gotoXY(1, 3);
    centreText(3, 78, dialog == SaveDialog::Save ? "GRAVAR O JOGO"_cp : "CONTINUAR UM JOGO"_cp);
    std::string start;
    if (!dirGetCurrent(start)) {
        showDiskError(DiskError::CheckDisk);
        return false;
    }
    for (;;) {
        if (!promptForDirectory()) return false;
        if (listSavedGames() > 0 || dialog == SaveDialog::Save) return true;
        gotoXY(1, 13);
        centreText(3, 78, "Näo há gravaçöes nesta directoria"_cp);
        dirChange(start);
        gotoXY(1, 15);
        centreText(3, 78, "Deseja tentar de novo (S/N)? "_cp);
        if (askYesNoEchoed() == 'N') return false;
        drawPlainBox(2, 11, 79, 17);
        gotoXY(4, 14);
        padToColumn(78);
    }
}

void saveGame() {
    if (!chooseSaveDirectory(SaveDialog::Save)) return;
    setColour(kRoleHeading);
    drawSingleBox(2, 19, 79, 21);
    setColour(kRolePrompt);
    std::string name = promptForSaveName(game.lastSaveName.view());
    if (name.empty()) return;
    std::string upper = upperCaseSaveName(name);
    showWaitMessage();
    switch (writeSavedGame(upper)) {
        case FileStatus::Ok:
            game.lastSaveName.assign(viewOf(upper));
            return;
        case FileStatus::CannotCreate:
            showDiskError(DiskError::WriteProtected);
            return;
        default:
            showDiskError(DiskError::CheckDisk);
            return;
    }
}

bool loadGame() {
    for (;;) {
        if (!chooseSaveDirectory(SaveDialog::Load)) return false;
        setColour(kRoleHeading);
        drawSingleBox(2, 19, 79, 21);
        setColour(kRolePrompt);
        std::string upper;
        std::string path;
        do {
            std::string name = promptForSaveName(TextView{});
            if (name.empty()) return false;
            upper = upperCaseSaveName(name);
        } while (!findSavedGame(upper, path));
        showWaitMessage();
        if (readSavedGame(path)) {
            game.lastSaveName.assign(viewOf(upper));
            showBookSetAside();
            return true;
        }
        if (!askToRetryAfterReadError(upper)) return false;
    }
}

ForeignSaveName foreignSaveName(const std::string& hostName, std::string& keptAs) {
    const std::size_t n = hostName.size();
    // The listing's pattern "*.210" ignores case, and the extension is digits and a dot.
    if (n <= kExtensionLength || hostName.compare(n - kExtensionLength, kExtensionLength, kSaveExtension) != 0)
        return ForeignSaveName::NotSaveFile;
    std::string name;
    if (!gameText(hostName.substr(0, n - kExtensionLength), name)) return ForeignSaveName::OutsideCodePage;
    if (!isPlainSaveName(name)) return ForeignSaveName::NotPlain;
    keptAs = hostFileName(upperCaseSaveName(name));
    return ForeignSaveName::Listed;
}

std::string savedGameFault(const std::uint8_t* bytes, std::size_t size) {
    auto copy = std::make_unique<GameState>(game);
    return decodeSaveImage(bytes, size, *copy).fault;
}

void autoSaveGame() {
    if (anyHumanCoach()) writeSavedGame(kAutoSaveName);
}

void autoSaveBook() {
    if (anyHumanCoach()) writeBookBeside(hostText(kAutoSaveName));
}
