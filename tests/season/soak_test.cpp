// Many computer-only seasons with the invariant checker after every league round and cup day.
// make test plays 50 seasons; make soak plays BOLARO_SOAK_SEASONS (5000) twice and compares.
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/invariants.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/random.h"
#include "season/season.h"
#include "simulation_summary.h"
#include "test_support.h"

namespace {

std::vector<std::string> faults;  // the first faults found, with the season and round
int checks = 0;

void checkRecords() {
    ++checks;
    if (!faults.empty()) return;  // the first broken round says enough
    for (const std::string& fault : invariantFaults())
        faults.push_back("season " + std::to_string(seasonsPlayed() + 1) + " round " +
                         std::to_string(game.currentRound) + ": " + fault);
}

int soakSeasons() {
    const char* value = std::getenv("BOLARO_SOAK_SEASONS");
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : 50;
}

class SoakTest : public GameTest {
protected:
    // A whole simulation of the given seasons, as --simulate plays it; returns its summary.
    std::string simulate(int seasons, std::uint64_t seed) {
        resetEverything();
        faults.clear();
        checks = 0;
        setDataDirectory(sourceDir() + "/data");
        randomSetFixedSeed(seed);
        startSimulation("\"N\" <Enter>\n");
        setSeasonLimit(seasons);
        setBetweenRoundsHook(checkRecords);
        mainSequence();
        return simulationSummary(seasonsPlayed());
    }
};

TEST_F(SoakTest, ComputerSeasonsKeepEveryInvariantAndRepeatThemselves) {
    const int seasons = soakSeasons();
    std::string first = simulate(seasons, 11);
    EXPECT_EQ(seasonsPlayed(), seasons);
    EXPECT_EQ(checks, seasons * 2 * kRoundsPerSeason) << "a check after each league round and each cup date";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    std::string second = simulate(seasons, 11);
    EXPECT_EQ(first, second) << "the same seed gave another game";
}

}  // namespace
