// The save and load dialogs on the headless presenter: the directory prompt and listing, the
// names, the files they write and read, the error boxes, and that neither a failed save nor a
// damaged file costs the game that was there.
#include "storage/saved_games.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "history/book.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "storage/save_image.h"
#include "storage/saved_season.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The files of the directory but the history books written beside the saves, which
// tests/history/ looks at.
std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        if (entry.path().extension() != ".his") names.insert(entry.path().filename().string());
    return names;
}

// Keys as a person types them, one at a time when the game asks: named keys stay whole, a
// text is typed letter by letter.
std::vector<std::string> keys(const std::vector<std::string>& parts) {
    std::vector<std::string> out;
    for (const std::string& part : parts) {
        if (part.size() > 1 && part.front() == '<') {
            out.push_back(part);
            continue;
        }
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (i > 0 && (static_cast<unsigned char>(part[i]) & 0xC0) == 0x80) out.back() += part[i];  // one UTF-8 letter
            else out.push_back(std::string(1, part[i]));
        }
    }
    return out;
}

// The screen text where centreText(left, right, text) writes text on row y.
std::string textAtCentre(int y, int left, int right, const std::string& utf8) {
    int length = static_cast<int>(toCp437(utf8).size());
    int x = (left + right - length) / 2;
    return screenText(y, x, x + length - 1);
}

// As answerKeys, but look runs just before the last key is handed over, while the screen
// that asks for it is still up.
void answerKeysThenLook(const std::vector<std::string>& parts, std::function<void()> look) {
    const std::vector<std::string> typed = keys(parts);
    const int last = static_cast<int>(typed.size()) - 1;
    answerKeys(typed, [last, look](int key) {
        if (key == last) look();
    });
}

std::string lastSaveName() {
    return std::string(reinterpret_cast<const char*>(game.lastSaveName.chars), game.lastSaveName.used());
}

class SavedGamesTest : public GameInDirectoryTest {
protected:
    SavedGamesTest() : GameInDirectoryTest("d") {}  // short, so that it fits the directory prompt

    void SetUp() override {
        GameInDirectoryTest::SetUp();
        saved_season::build();
    }
    // A save of the game as it is now, under a name typed at the prompt.
    void save(const std::string& name) {
        answerKeys(keys({"<Enter>", name, "<Enter>"}));
        saveGame();
    }
    bool load(const std::string& name) {
        answerKeys(keys({"<Enter>", name, "<Enter>"}));
        return loadGame();
    }
};

TEST_F(SavedGamesTest, SaveLoadAndSaveAgainGiveTheSameGameAndTheSameBytes) {
    save("teste");
    ASSERT_EQ(filesIn(dir), std::set<std::string>{"TESTE.210"});
    Bytes first = readBytes(dir / "TESTE.210");
    EXPECT_EQ(first.size(), 159040u);
    EXPECT_EQ(first, encodeSaveImage(game));
    EXPECT_EQ(lastSaveName(), "TESTE");

    resetGameState();
    EXPECT_TRUE(load("teste"));
    EXPECT_EQ(encodeSaveImage(game), first);
    EXPECT_EQ(game.currentRound, 7);
    EXPECT_EQ(game.teams[5].money, -12345);
    EXPECT_EQ(lastSaveName(), "TESTE");

    answerKeys({"<Enter>", "<Enter>"});  // the directory and the name as offered
    saveGame();
    EXPECT_EQ(readBytes(dir / "TESTE.210"), first);
}

TEST_F(SavedGamesTest, ASaveTakesItsHistoryBookWithItAndALoadBringsItBack) {
    book.seasons = {"a season", "another"};  // what the book holds is the book's own tests' business
    book.soFar.season = 3;
    save("teste");
    // Beside the save, with the season so far at the round the save resumes at.
    EXPECT_EQ(book.soFar.round, game.currentRound);
    const std::string written = readFile((dir / "TESTE.his").string());
    EXPECT_EQ(written, bookText(true));
    EXPECT_EQ(written.rfind("a season\nanother\n{\"book\":1,\"in_progress\":3,\"round\":7,", 0), 0u) << written;

    // A book that reads comes back with its save; this one does not, and is set aside.
    resetGameState();
    resetBook();
    answerKeysThenLook({"<Enter>", "teste", "<Enter>", "<Esc>"}, [] {
        EXPECT_EQ(textAtCentre(11, 11, 69, "O HISTORIAL DESTE JOGO ESTAVA DANIFICADO"),
                  "O HISTORIAL DESTE JOGO ESTAVA DANIFICADO");
        EXPECT_EQ(textAtCentre(13, 11, 69, "TESTE.his.bad"), "TESTE.his.bad");
        EXPECT_EQ(textAtCentre(15, 11, 69, "Tecle <ESC> para seguir"), "Tecle <ESC> para seguir");
    });
    EXPECT_TRUE(loadGame());
    EXPECT_EQ(game.currentRound, 7);
    EXPECT_EQ(bookSeasonCount(), 0);
    EXPECT_TRUE(fs::exists(dir / "TESTE.his.bad"));
    EXPECT_TRUE(book.setAside.empty());  // the message was shown, once
}

TEST_F(SavedGamesTest, SavingTwiceUnderOneNameOverwritesWithoutAsking) {
    save("JOGO");
    game.teams[1].money = 777;
    save("jogo");  // every key is used up by the prompts: no question was asked
    EXPECT_EQ(filesIn(dir), std::set<std::string>{"JOGO.210"});
    EXPECT_EQ(readBytes(dir / "JOGO.210"), encodeSaveImage(game));
}

TEST_F(SavedGamesTest, TheDialogsShowTheirTitlesPromptsAndWaitMessage) {
    answerKeys(keys({"<Enter>", "<Esc>"}));  // the directory as offered, then no name
    saveGame();
    EXPECT_EQ(textAtCentre(3, 3, 78, "GRAVAR O JOGO"), "GRAVAR O JOGO");
    EXPECT_EQ(screenText(8, 4, 15), "Directoria: ");
    EXPECT_EQ(screenText(8, 16, 15 + static_cast<int>(dir.string().size())), dir.string());
    EXPECT_EQ(screenText(20, 4, 21), "Nome da gravacao: ");
    EXPECT_EQ(foreAt(4, 20), 14);  // the prompts in yellow on black
    EXPECT_EQ(backAt(4, 20), 0);
    EXPECT_EQ(foreAt(2, 19), 2);  // their boxes in green
    EXPECT_TRUE(filesIn(dir).empty());

    std::string waitMessage;
    filesTestSetWriteHook([&] {  // while the file is written
        waitMessage = textAtCentre(12, 2, 79, "AGUARDE UM MOMENTO");
        return true;
    });
    save("B");
    EXPECT_EQ(waitMessage, "AGUARDE UM MOMENTO");

    answerKeys(keys({"<Enter>", "<Esc>"}));
    EXPECT_FALSE(loadGame());
    EXPECT_EQ(textAtCentre(3, 3, 78, "CONTINUAR UM JOGO"), "CONTINUAR UM JOGO");
}

TEST_F(SavedGamesTest, AListingShowsTheFirstTwentyNamesSortedInFourColumns) {
    for (int k = 25; k >= 1; --k) writeBytes(dir / ("G" + std::string(k < 10 ? "0" : "") + std::to_string(k) + ".210"), {1});
    writeBytes(dir / "notas.txt", {1});
    writeBytes(dir / "COMPRIDO9.210", {1});  // a name that cannot be typed back is not listed
    writeBytes(dir / "A.B.210", {1});
    answerKeys(keys({"<Enter>", "<Esc>"}));
    EXPECT_FALSE(loadGame());
    for (int i = 0; i < 20; ++i) {
        std::string name = "G" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        int x = 4 + 20 * (i / 5), y = 12 + i % 5;
        EXPECT_EQ(screenText(y, x, x + 3), name + " ") << name;
    }
    for (int y = 12; y <= 16; ++y) EXPECT_EQ(screenText(y, 7, 23), std::string(17, ' '));
}

TEST_F(SavedGamesTest, AnEmptyDirectoryOffersToTryAgainAndNGivesUp) {
    fs::create_directories(dir / "cheia");
    writeBytes(dir / "cheia" / "CHEIO.210", encodeSaveImage(game));
    fs::create_directories(dir / "vazia");
    fs::current_path(dir / "vazia");
    game.teams[1].money = 5;

    answerKeys(keys({"<Enter>", "N"}));
    EXPECT_FALSE(loadGame());
    EXPECT_EQ(screenText(13, 24, 56), "Näo há gravaçöes nesta directoria");
    EXPECT_EQ(screenText(15, 26, 55), "Deseja tentar de novo (S/N)? N");
    EXPECT_EQ(fs::current_path(), dir / "vazia");

    // S: the prompt again, where another directory is typed.
    answerKeys(keys({"<Enter>", "s", "../cheia", "<Enter>", "cheio", "<Enter>"}));
    EXPECT_TRUE(loadGame());
    EXPECT_EQ(game.teams[1].money, 200000);
    EXPECT_EQ(fs::current_path(), dir / "cheia");  // the chosen directory stays the current one
}

TEST_F(SavedGamesTest, ADirectoryThatCannotBeEnteredIsAskedAgain) {
    fs::create_directories(dir / "outra");
    answerKeys(keys({"/nao/existe", "<Enter>", "outra", "<Enter>", "<Esc>"}));
    saveGame();
    EXPECT_EQ(fs::current_path(), dir / "outra");
    EXPECT_EQ(screenText(8, 16, 15 + static_cast<int>((dir / "outra").string().size())), (dir / "outra").string());
}

TEST_F(SavedGamesTest, ADirectoryTooLongForItsRowShowsItsEndAndEnterKeepsIt) {
    fs::path deep = dir;
    for (int i = 0; i < 8; ++i) deep /= "pasta_numero_" + std::to_string(i);
    fs::create_directories(deep);
    fs::current_path(deep);
    answerKeys(keys({"<Enter>", "<Esc>"}));
    saveGame();
    EXPECT_EQ(fs::current_path(), deep);
    std::string tail = deep.string().substr(deep.string().size() - 59);
    EXPECT_EQ(screenText(8, 16, 77), "..." + tail);
    EXPECT_EQ(screenText(8, 78, 79), " │");
}

TEST_F(SavedGamesTest, NamesAreAskedAgainUntilTheyArePlainAndFoundWhateverTheirCase) {
    // A blank at either end would be invisible in the listing and could not be typed back.
    answerKeys(keys({"<Enter>", "..", "<Enter>", "a/b", "<Enter>", "a.b", "<Enter>", ".", "<Enter>", " ", "<Enter>",
                     "ok ", "<Enter>", " ok", "<Enter>", "ok", "<Enter>"}));
    saveGame();
    EXPECT_EQ(filesIn(dir), std::set<std::string>{"OK.210"});

    // A file written in small letters by another system is found by its name in capitals.
    fs::rename(dir / "OK.210", dir / "ok.210");
    resetGameState();
    answerKeys(keys({"<Enter>", "falta", "<Enter>", "../ok", "<Enter>", "Ok", "<Enter>"}));
    EXPECT_TRUE(loadGame());
    EXPECT_EQ(game.currentRound, 7);
    EXPECT_EQ(lastSaveName(), "OK");
    std::string path;
    EXPECT_TRUE(findSavedGame("oK", path));
    EXPECT_EQ(path, "ok.210");
    EXPECT_FALSE(findSavedGame("o", path));
}

// The same name finds the same file whatever the display table, and the listing shows what the
// dialog can load: "JOÃO" typed with --cp860 is the file "JOÄO.210", loaded as "JOÄO" without it.
TEST_F(SavedGamesTest, ANameOfThePortuguesePageFindsItsFileWhateverTheDisplayTable) {
    setDisplayCp860(true);
    save("JOÄO");  // the byte 8E, which --cp860 shows as "Ã" (the tests type through code page 437)
    EXPECT_EQ(filesIn(dir), std::set<std::string>{"JOÄO.210"});
    setDisplayCp860(false);
    resetGameState();
    answerKeysThenLook({"<Enter>", "JOÄO", "<Enter>"}, [] { EXPECT_EQ(screenText(12, 4, 8), "JOÄO "); });
    EXPECT_TRUE(loadGame());
    EXPECT_EQ(game.currentRound, 7);
    // A name an earlier build wrote through code page 860 is listed and loads too.
    fs::rename(dir / "JOÄO.210", dir / "JOÃO.210");
    resetGameState();
    answerKeysThenLook({"<Enter>", "joÄo", "<Enter>"}, [] { EXPECT_EQ(screenText(12, 4, 8), "JOÄO "); });
    EXPECT_TRUE(loadGame());
    EXPECT_EQ(game.currentRound, 7);
}

// Esc at "Directoria:" gives up the dialog, as at the name prompt.
TEST_F(SavedGamesTest, EscAtTheDirectoryPromptGivesUp) {
    save("GUARDADO");
    answerKeys(keys({"<Esc>"}));
    saveGame();
    answerKeys(keys({"<Esc>"}));
    EXPECT_FALSE(loadGame());
    EXPECT_EQ(filesIn(dir), std::set<std::string>{"GUARDADO.210"});
}

// A temporary file that cannot be created for want of file descriptors is a failure of the
// disk, not a write-protected directory.
TEST_F(SavedGamesTest, TooManyOpenFilesIsNoWriteProtection) {
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit low = old;
    low.rlim_cur = std::min<rlim_t>(old.rlim_cur, 64);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held;  // every descriptor up to the limit in use
    for (int fd; (fd = dup(0)) >= 0;) held.push_back(fd);
    FileStatus status = fileWriteAll("X.210", Bytes{1});
    for (int fd : held) close(fd);
    setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_EQ(status, FileStatus::IoError);
}

TEST_F(SavedGamesTest, AShortOrDamagedFileIsRefusedAndTheGameInMemoryStaysAsItWas) {
    Bytes good = encodeSaveImage(game);
    writeBytes(dir / "CURTO.210", Bytes(good.begin(), good.begin() + 50 * 1420));
    Bytes damaged = good;
    damaged[(37 - 1) * 1420 + 289] = 15;  // round 15
    writeBytes(dir / "MAU.210", damaged);
    game.teams[1].money = 31;
    Bytes before = encodeSaveImage(game);

    for (const char* name : {"curto", "mau"}) {
        answerKeys(keys({"<Enter>", name, "<Enter>", "n"}));
        EXPECT_FALSE(loadGame()) << name;
        EXPECT_EQ(encodeSaveImage(game), before) << name;
        std::string upper = name == std::string("curto") ? "CURTO" : "MAU";
        std::string message = "ERRO A LER O FICHEIRO " + upper + ".210";
        EXPECT_EQ(textAtCentre(12, 21, 59, message), message) << name;
        EXPECT_EQ(screenText(14, 28, 52), "Quer tentar outra vez ? N") << name;
        EXPECT_EQ(backAt(21, 12), 4);  // in the red alert box
    }

    // S starts the dialog again, and a good file then loads.
    writeBytes(dir / "BOM.210", good);
    answerKeys(keys({"<Enter>", "mau", "<Enter>", "s", "<Enter>", "bom", "<Enter>"}));
    EXPECT_TRUE(loadGame());
    EXPECT_EQ(encodeSaveImage(game), good);
}

TEST_F(SavedGamesTest, AFailedWriteKeepsTheOldFileAndShowsTheDiskBox) {
    save("VELHO");
    Bytes old = readBytes(dir / "VELHO.210");
    game.teams[1].money = 1;
    filesTestSetWriteHook([] { return false; });  // as a full disk would fail
    std::string message;
    answerKeysThenLook({"<Enter>", "<Enter>", "x", "<Esc>"},
                       [&] { message = textAtCentre(16, 21, 59, "Verifique a disquete"); });
    saveGame();
    EXPECT_EQ(readBytes(dir / "VELHO.210"), old);
    EXPECT_EQ(filesIn(dir), std::set<std::string>{"VELHO.210"});  // no temporary left behind
    EXPECT_EQ(message, "Verifique a disquete");
    EXPECT_EQ(lastSaveName(), "VELHO");
}

TEST_F(SavedGamesTest, ADirectoryWhereNothingCanBeCreatedShowsTheWriteProtectionBox) {
    answerKeysThenLook({"/proc", "<Enter>", "x", "<Enter>", "<Esc>"}, [] {
        EXPECT_EQ(textAtCentre(12, 21, 59, "E R R O"), "E R R O");
        EXPECT_EQ(attrAt(36, 12), 0x80 | 4 << 4 | 15);  // blinking white on red
        EXPECT_EQ(textAtCentre(16, 21, 59, "O disco está protegido contra escrita"),
                  "O disco está protegido contra escrita");
        EXPECT_EQ(attrAt(21, 16), 4 << 4 | 15);
        EXPECT_EQ(textAtCentre(19, 21, 59, "Tecle <ESC> para seguir"), "Tecle <ESC> para seguir");
        EXPECT_EQ(attrAt(28, 19), 4 << 4 | 14);
    });
    saveGame();
    EXPECT_EQ(lastSaveName(), "");
}

TEST_F(SavedGamesTest, AKillDuringASaveLeavesThePreviousSaveIntact) {
    save("VELHO");
    Bytes old = readBytes(dir / "VELHO.210");
    game.teams[1].money = 1;
    EXPECT_EXIT(
        {
            filesTestSetWriteHook([] {
                std::raise(SIGKILL);
                return true;
            });
            save("velho");
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(readBytes(dir / "VELHO.210"), old);
    // The half-written temporary is not a saved game: the listing and the loader ignore it.
    EXPECT_EQ(filesIn(dir).size(), 2u);
    resetGameState();
    EXPECT_TRUE(load("velho"));
    EXPECT_EQ(encodeSaveImage(game), old);
    // The next save of that game removes it; another game's files stay.
    writeBytes(dir / "OUTRO.210.abc123", {1});
    writeBytes(dir / "VELHO.210.notas", {1});
    save("velho");
    EXPECT_EQ(filesIn(dir), (std::set<std::string>{"OUTRO.210.abc123", "VELHO.210", "VELHO.210.notas"}));
}

TEST_F(SavedGamesTest, TheAutomaticSaveWritesTheWholeGameOnlyWithAHumanCoach) {
    for (int c = 1; c <= kCoachCount; ++c) game.coaches[c].human = 0;
    autoSaveGame();
    EXPECT_TRUE(filesIn(dir).empty());
    game.coaches[34].human = 1;  // a human coach still waiting for a club counts
    autoSaveGame();
    EXPECT_EQ(filesIn(dir), std::set<std::string>{"AUTOSAVE.210"});
    EXPECT_EQ(readBytes(dir / "AUTOSAVE.210"), encodeSaveImage(game));
    EXPECT_TRUE(load("autosave"));
}

TEST_F(SavedGamesTest, TheDiskBoxWaitsForEscOnlyAndIsBlankedAfterwards) {
    typeText("a");
    pressKey("<Enter>");
    pressKey("<F1>");
    pressKey("<Esc>");
    typeText("z");
    showDiskError(DiskError::CheckDisk);
    EXPECT_EQ(keyboardQueued(), 1);  // only the key after Esc is left
    EXPECT_EQ(screenText(16, 20, 60), std::string(41, ' '));
    EXPECT_EQ(foreAt(20, 10), 2);  // blanked in the colours of the file screens
}

}  // namespace

// An upload of the page is named and checked by the load dialog's own rules, and the file kept
// is found again by the dialog under the name typed back.
TEST_F(SavedGamesTest, AFileFromAnotherDiskIsKeptUnderTheNameTheDialogListsOrRefusedWithTheReason) {
    const struct {
        const char* host;
        ForeignSaveName status;
        const char* keptAs;
    } cases[] = {
        {"casa.210", ForeignSaveName::Listed, "CASA.210"},
        {"João.210", ForeignSaveName::Listed, "JOÄO.210"},  // ã as the game types it
        {"straße.210", ForeignSaveName::Listed, "STRAßE.210"},  // ß has no capital: never "SS"
        {"OITO1234.210", ForeignSaveName::Listed, "OITO1234.210"},
        {"casa.txt", ForeignSaveName::NotSaveFile, ""},
        {".210", ForeignSaveName::NotSaveFile, ""},
        {"日本語.210", ForeignSaveName::OutsideCodePage, ""},
        {"⚽.210", ForeignSaveName::OutsideCodePage, ""},
        {"NOVECENTO.210", ForeignSaveName::NotPlain, ""},
        {" casa.210", ForeignSaveName::NotPlain, ""},
        {"a.b.210", ForeignSaveName::NotPlain, ""},
    };
    for (const auto& c : cases) {
        std::string keptAs;
        EXPECT_EQ(foreignSaveName(c.host, keptAs), c.status) << c.host;
        EXPECT_EQ(keptAs, c.keptAs) << c.host;
    }
    Bytes good = encodeSaveImage(game);
    writeBytes(dir / "JOÄO.210", good);
    answerKeys(keys({"<Enter>", "joäo", "<Enter>"}));  // the bytes "joão" is typed as
    EXPECT_TRUE(loadGame());

    EXPECT_EQ(savedGameFault(good.data(), good.size()), "");
    Bytes damaged = good;
    damaged[(37 - 1) * 1420 + 289] = 15;  // round 15
    game.teams[1].money = 31;
    Bytes before = encodeSaveImage(game);
    EXPECT_EQ(savedGameFault(damaged.data(), damaged.size()), "the round is out of range");
    EXPECT_EQ(savedGameFault(good.data(), 50 * 1420), "the file is shorter than 112 records");
    EXPECT_EQ(encodeSaveImage(game), before);  // the game in memory is untouched
}
