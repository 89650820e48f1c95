// The saved-game image: where each slice of the game lies, that a game written and read back
// is the same game and the same bytes, and that every kind of damage is refused.
#include "storage/save_image.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "storage/saved_season.h"
#include "storage/real48.h"
#include "storage/record_codec.h"
#include "test_support.h"

namespace {

const std::uint8_t* recordAt(const std::vector<std::uint8_t>& image, int n, int offset) {
    return image.data() + (n - 1) * kSaveRecordBytes + offset;
}

class SaveImageTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        saved_season::build();
    }
};

TEST_F(SaveImageTest, EachRecordCarriesItsSlicesAtTheirOffsets) {
    std::vector<std::uint8_t> image = encodeSaveImage(game);
    ASSERT_EQ(image.size(), 159040u);
    std::uint8_t bytes[kTeamBytes];
    encodeTeam(game.teams[3], bytes);
    EXPECT_EQ(std::memcmp(recordAt(image, 3, 0), bytes, kTeamBytes), 0);
    // Records 33..36 repeat the last club's bytes, as the reused buffer holds them.
    encodeTeam(game.teams[32], bytes);
    EXPECT_EQ(std::memcmp(recordAt(image, 36, 0), bytes, kTeamBytes), 0);
    EXPECT_EQ(decodeInt16(recordAt(image, 37, 289)), 7);
    EXPECT_EQ(decodeInt16(recordAt(image, 41, 289)), game.scorerList[1]);
    EXPECT_EQ(decodeInt16(recordAt(image, 60, 289)), game.scorerList[20]);
    EXPECT_EQ(decodeInt16(recordAt(image, 61, 289)), game.cupDraw[1]);
    EXPECT_EQ(decodeInt16(recordAt(image, 68, 289)), 25);  // the eighth and last club of the draw
    EXPECT_EQ(decodeReal48(recordAt(image, 41, 1088)), 1.375);

    struct Slice {
        int record, offset, player;
    };
    for (Slice s : {Slice{1, 853, 1}, Slice{100, 896, 200}, Slice{37, 939, 237}, Slice{100, 982, 400},
                    Slice{1, 1025, 401}, Slice{112, 1025, 512}}) {
        std::uint8_t player[kPlayerBytes];
        encodePlayer(game.players[s.player], player);
        EXPECT_EQ(std::memcmp(recordAt(image, s.record, s.offset), player, kPlayerBytes), 0) << "player " << s.player;
    }
    std::uint8_t coach[kCoachBytes];
    encodeCoach(game.coaches[36], coach);
    EXPECT_EQ(std::memcmp(recordAt(image, 36, 1068), coach, kCoachBytes), 0);
    std::uint8_t transfer[kTransferRecordBytes];
    encodeTransferRecord(game.transfers[15], transfer);
    EXPECT_EQ(std::memcmp(recordAt(image, 15, 1118), transfer, kTransferRecordBytes), 0);
    std::uint8_t honour[kHonourRecordBytes];
    encodeHonourRecord(game.leagueChampions[20], honour);
    EXPECT_EQ(std::memcmp(recordAt(image, 20, 1162), honour, kHonourRecordBytes), 0);
    encodeHonourRecord(game.cupWinners[1], honour);
    EXPECT_EQ(std::memcmp(recordAt(image, 21, 1162), honour, kHonourRecordBytes), 0);
}

TEST_F(SaveImageTest, AGameReadBackIsTheSameGameAndWritesTheSameBytes) {
    std::vector<std::uint8_t> first = encodeSaveImage(game);
    auto loaded = std::make_unique<GameState>();
    SaveImageCheck check = decodeSaveImage(first.data(), first.size(), *loaded);
    ASSERT_TRUE(check.ok) << check.fault;
    EXPECT_EQ(loaded->currentRound, 7);
    EXPECT_EQ(loaded->economyFactor, 1.375);
    EXPECT_EQ(loaded->teams[5].money, -12345);
    EXPECT_EQ(loaded->teams[5].name.chars[13], 0xEE);
    EXPECT_EQ(loaded->coaches[30].human, 1);
    EXPECT_EQ(loaded->coaches[12].merit, 3.0);
    EXPECT_EQ(loaded->cupDraw[1], 32);
    EXPECT_TRUE(sameText(loaded->cupWinners[20].teamName, game.cupWinners[20].teamName));
    EXPECT_EQ(encodeSaveImage(*loaded), first);
}

// Each damage, applied to a good game before it is written, must be refused on reading.
struct Damage {
    const char* what;
    std::function<void(GameState&)> apply;
    const char* fault = "";  // a part of the fault named, where it matters which check caught it
};

TEST_F(SaveImageTest, EveryKindOfDamageIsRefused) {
    const Damage damages[] = {
        {"round 0", [](GameState& s) { s.currentRound = 0; }},
        {"round 15", [](GameState& s) { s.currentRound = 15; }},
        {"cup draw 33", [](GameState& s) { s.cupDraw[9] = 33; }},
        {"cup draw -1", [](GameState& s) { s.cupDraw[32] = -1; }},
        {"top scorer 513", [](GameState& s) { s.scorerList[20] = 513; }},
        {"economic index 0", [](GameState& s) { s.economyFactor = 0.0; }},
        {"economic index 7", [](GameState& s) { s.economyFactor = 7.0; }},
        {"coach 0", [](GameState& s) { s.teams[4].coach = 0; }},
        {"coach 37", [](GameState& s) { s.teams[4].coach = 37; }},
        {"squad of 22", [](GameState& s) { s.teams[2].squadCount = 22; }},
        {"squad count -1", [](GameState& s) { s.teams[2].squadCount = -1; }},
        {"player 0 in a squad", [](GameState& s) { s.teams[8].squad[3] = 0; }},
        {"player 513 in a squad", [](GameState& s) { s.teams[8].squad[3] = 513; }},
        {"a player in two squads", [](GameState& s) { s.teams[8].squad[3] = 1; }},
        {"a player in no squad", [](GameState& s) { s.teams[8].squadCount = 15; }},
        {"31 stands", [](GameState& s) { s.teams[1].standCount = 31; }},
        {"no stand", [](GameState& s) { s.teams[1].standCount = 0; }},
        {"bench place 22", [](GameState& s) { s.teams[1].bench[5] = 22; }},
        {"cup opponent 33", [](GameState& s) { s.teams[1].cupOpponent[4] = 33; }},
        {"scorer table 513", [](GameState& s) { s.teams[1].scorerTable[100] = 513; }},
        {"club name of 15", [](GameState& s) { s.teams[6].name.length = 15; }},
        {"nationality of 4", [](GameState& s) { s.teams[6].nationality.length = 4; }},
        {"gate club name of 15", [](GameState& s) { s.teams[6].gateHistory[5].opponentName.length = 15; }},
        {"player name of 17", [](GameState& s) { s.players[300].name.length = 17; }},
        {"position of 3", [](GameState& s) { s.players[300].position.length = 3; }},
        {"finishing above 5", [](GameState& s) { s.players[512].finishing = 5.5; }},
        {"finishing below 0", [](GameState& s) { s.players[1].finishing = -1.0; }},
        {"coach name of 17", [](GameState& s) { s.coaches[36].name.length = 17; }},
        {"transfer of player 513", [](GameState& s) { s.transfers[15].player = 513; }},
        {"transfer club of 15", [](GameState& s) { s.transfers[1].toTeam.length = 15; }},
        {"champion's coach 37", [](GameState& s) { s.leagueChampions[20].coach = 37; }},
        {"cup winner's coach -1", [](GameState& s) { s.cupWinners[1].coach = -1; }},
        {"a squad of 13", [](GameState& s) {
             s.teams[9].squadCount = 13;
             s.teams[10].squadCount = 19;
             for (int k = 1; k <= 3; ++k) s.teams[10].squad[16 + k] = static_cast<std::int16_t>(128 + 13 + k);
         },
         "a squad count is out of range"},
        {"six human coaches", [](GameState& s) {
             for (int c = 1; c <= 6; ++c) s.coaches[c].human = 1;
         },
         "more human coaches"},
        // What relates fields to each other: the draw of round 7 holds clubs 32..25, in the cup.
        {"table place 32767", [](GameState& s) { s.teams[20].tablePosition = 32767; }, "table places"},
        {"two clubs in first place", [](GameState& s) { s.teams[2].tablePosition = s.teams[1].tablePosition; },
         "table places"},
        {"cup status 3", [](GameState& s) { s.teams[30].cupStatus = 3; }, "cup status"},
        {"a club twice in the draw", [](GameState& s) {
             s.cupDraw[3] = 32;
             s.teams[30].cupStatus = 0;
         },
         "twice"},
        {"a draw all empty with clubs in the cup", [](GameState& s) {
             for (int k = 1; k <= 32; ++k) s.cupDraw[k] = 0;
         },
         "does not hold the clubs in the cup"},
        {"a club in the cup outside the draw", [](GameState& s) { s.teams[1].cupStatus = 1; },
         "does not hold the clubs in the cup"},
        {"a drawn club out of the cup", [](GameState& s) { s.teams[28].cupStatus = 0; },
         "does not hold the clubs in the cup"},
        {"a drawn club without an opponent", [](GameState& s) {
             s.cupDraw[8] = 0;
             s.teams[25].cupStatus = 0;
         },
         "no opponent"},
        {"a fifth tie in the quarter-finals", [](GameState& s) {
             s.cupDraw[9] = 1;
             s.cupDraw[10] = 2;
             s.teams[1].cupStatus = s.teams[2].cupStatus = 1;
         },
         "more ties than its round"},
    };
    for (const Damage& damage : damages) {
        auto damaged = std::make_unique<GameState>(game);
        damage.apply(*damaged);
        std::vector<std::uint8_t> image = encodeSaveImage(*damaged);
        auto loaded = std::make_unique<GameState>();
        SaveImageCheck check = decodeSaveImage(image.data(), image.size(), *loaded);
        EXPECT_FALSE(check.ok) << damage.what;
        EXPECT_EQ(check.missingRecord, 0) << damage.what;
        EXPECT_NE(check.fault.find(damage.fault), std::string::npos) << damage.what << ": " << check.fault;
    }
}

// A file that follows the layout but holds what this game never produces (another faithful
// copy, another rule) loads as it stands: only what would make the game misbehave is refused.
TEST_F(SaveImageTest, AGameOfAnotherFaithfulCopyLoadsAsItStands) {
    const Damage others[] = {
        {"supporters 65535", [](GameState& s) { s.teams[12].supporters = 65535; }},
        {"no supporters", [](GameState& s) { s.teams[12].supporters = 0; }},
        {"three points a win", [](GameState& s) {
             for (int t = 1; t <= kTeamCount; ++t) s.teams[t].points = static_cast<std::int16_t>(3 * s.teams[t].wins + s.teams[t].draws);
         }},
        {"two clubs with one coach", [](GameState& s) { s.teams[9].coach = 10; }},
        {"a win without a defeat", [](GameState& s) {
             s.teams[17].wins = 1;
             s.teams[17].points = 2;
         }},
        {"strength 51", [](GameState& s) { s.players[77].strength = 51; }},
        {"round 1 before its draw", [](GameState& s) {
             s.currentRound = 1;
             for (int k = 1; k <= 32; ++k) s.cupDraw[k] = 0;
             for (int t = 1; t <= kTeamCount; ++t) s.teams[t].cupStatus = 1;
         }},
        {"a cup nobody is in", [](GameState& s) {
             for (int k = 1; k <= 32; ++k) s.cupDraw[k] = 0;
             for (int t = 1; t <= kTeamCount; ++t) s.teams[t].cupStatus = 0;
         }},
        {"a stand of 90 rounds", [](GameState& s) { s.teams[5].standLife[s.teams[5].standCount] = 90; }},
    };
    for (const Damage& other : others) {
        auto copy = std::make_unique<GameState>(game);
        other.apply(*copy);
        std::vector<std::uint8_t> image = encodeSaveImage(*copy);
        auto loaded = std::make_unique<GameState>();
        SaveImageCheck check = decodeSaveImage(image.data(), image.size(), *loaded);
        EXPECT_TRUE(check.ok) << other.what << ": " << check.fault;
        EXPECT_EQ(encodeSaveImage(*loaded), image) << other.what;  // loaded as it stands
    }
}

TEST_F(SaveImageTest, AShortFileFailsAtItsFirstMissingRecordAndALongOneFails) {
    std::vector<std::uint8_t> image = encodeSaveImage(game);
    struct Case {
        std::size_t size;
        int missingRecord;
    };
    for (Case c : {Case{0, 1}, Case{1419, 1}, Case{50 * 1420, 51}, Case{159039, 112}}) {
        auto loaded = std::make_unique<GameState>();
        SaveImageCheck check = decodeSaveImage(image.data(), c.size, *loaded);
        EXPECT_FALSE(check.ok) << c.size;
        EXPECT_EQ(check.missingRecord, c.missingRecord) << c.size;
    }
    image.push_back(0);
    auto loaded = std::make_unique<GameState>();
    EXPECT_FALSE(decodeSaveImage(image.data(), image.size(), *loaded).ok);
}

}  // namespace
