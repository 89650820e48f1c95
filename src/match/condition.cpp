// The players' condition after each half: strength falls with play and recovers with rest,
// then the finishing of thirty random players drifts.
#include "match/condition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/game_state.h"
#include "core/rules.h"
#include "match/lineup.h"
#include "platform/random.h"

namespace {

constexpr int kFinishingDrifts = 30;

// Strength changes of one player after a half: a player who played tires (four times in ten
// he loses a point, never below 1); one who sat out recovers a point (never above 50), a
// goalkeeper only four times in ten. A player draws once when he played or is a goalkeeper
// below the top, and never otherwise: the order of the draws is the squad order of those who
// draw. Written without branches on who played (randomIntWhen steps the generator or not): squads
// mix them in no order a predictor could learn. To change it safely, keep who draws, the
// range 10 and "below 4" as they are; the plain form in the tests holds it to that.
void updatePlayerCondition(int player) {
    Player& p = game.players[player];
    const int strength = p.strength;
    const bool onPitch = p.onPitch == 1;
    const bool goalkeeper = playsAs(player, kGoalkeeper);
    const bool belowTop = strength < kHighestStrength;
    const bool low = randomIntWhen(onPitch | (goalkeeper & belowTop), 10) <= 3;
    const bool tires = onPitch & low & (strength > 1);
    const bool recovers = !onPitch & belowTop & (!goalkeeper | low);
    p.strength = static_cast<std::int16_t>(strength + recovers - tires);
}

// The finishing of a random player moves by 1 - r (r drawn from 0..2), within 0..5.0.
void driftFinishing() {
    const int player = randomInt(kPlayerCount) + 1;
    const double f = game.players[player].finishing + 1 - randomInt(3);
    // Never below zero: half of f and its size together is f itself when it is positive and +0.0
    // when not (exactly: doubling and halving lose nothing), with no jump, where the compiler
    // would make std::max(f, 0.0) one and the bound is met at random.
    const double floored = (f + std::fabs(f)) * 0.5;
    game.players[player].finishing = std::min(floored, kHighestFinishing);
}

}  // namespace

void updateCondition(int team) {
    for (const int player : squadPlayers(team)) updatePlayerCondition(player);
    for (int i = 0; i < kFinishingDrifts; ++i) driftFinishing();
}
