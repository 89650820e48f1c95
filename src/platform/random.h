// The random generators of the game. The rules' generator: seedable, with a fixed start-up state
// before seeding, drawn only by the rules. The decorations' generator: a second one of its own,
// seeded once from the first when a game starts, for the draws that only decorate (the title's
// flashing colours), so that whether anybody watches never changes what the rules draw.
// Called by every rule that draws (line-ups, simulation, gates, cup, market, sackings, new
// game), main (--seed) and the title (the decorations); calls the clock to seed.
#pragma once

#include <cstdint>
#include <vector>

namespace random_detail {

// The generator's state, in the open only so that the game's draws (a hundred thousand a season)
// are inlined; random.cpp alone writes it otherwise.
struct Generator {
    std::uint64_t state;  // SplitMix64 state
    bool watched;         // values queued or draws logged (tests): every draw takes the slow path
};
extern Generator generator;

// A draw with values queued or the log on (random.cpp).
int watchedRandomInt(int n);

inline constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15ULL;

// The output of the generator standing at state z.
inline std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

inline std::uint64_t next64() { return mix64(generator.state += kStep); }

// 0..n-1 from a 64-bit output, for n of 1 or more.
inline int scaleTo(std::uint64_t value, int n) {
    return static_cast<int>(((value >> 32) * static_cast<std::uint64_t>(n)) >> 32);
}

}  // namespace random_detail

// 0..n-1 uniformly; randomInt(0) (and any n below 1) gives 0 and draws nothing.
inline int randomInt(int n) {
    if (random_detail::generator.watched) return random_detail::watchedRandomInt(n);
    if (n < 1) return 0;
    return random_detail::scaleTo(random_detail::next64(), n);
}
// randomInt(n) when draw is true; otherwise 0, and nothing is drawn. The unwatched generator
// steps its state by the step or by nothing, so no branch follows draw: for callers whose
// condition follows no pattern a branch predictor could learn (who is on the pitch).
inline int randomIntWhen(bool draw, int n) {
    using namespace random_detail;
    if (generator.watched) return draw ? watchedRandomInt(n) : 0;
    const bool drawn = draw & (n >= 1);
    const std::uint64_t next = generator.state + kStep;
    generator.state += kStep & (0 - static_cast<std::uint64_t>(drawn));  // the step, or nothing
    return scaleTo(mix64(next), n < 1 ? 1 : n) & -static_cast<int>(drawn);
}
// Uniform in [0, 1).
double randomReal();

// Back to the fixed start-up state (the state a run starts in).
void randomResetToStartState();
// Seeds from the clock, or from the fixed seed of --seed when one was given: N the first time,
// and from then on the generator goes on where it stands (a run is seeded once).
void randomSeedFromClock();
void randomSeed(std::uint64_t seed);
// --seed N: the next randomSeedFromClock seeds with N instead of the clock.
void randomSetFixedSeed(std::uint64_t seed);
void randomClearFixedSeed();

// The decorations' generator seeded from the rules' generator as it now stands (the new game,
// once, after the rules' generator is seeded, whether anybody watches or not); the rules'
// generator then steps over a fixed stretch of its outputs (see random.cpp), the same in every
// run, whatever the decorations draw.
void decorationSeedFromRules();
// 0..n-1 from the decorations' generator; 0 for any n below 1. Never logged nor scripted.
int decorationRandomInt(int n);
// Back to its fixed start-up state (tests; a run seeds it from the rules).
void decorationResetToStartState();

// Test support: the rules' generator scripted. While values are queued, each draw returns the next
// queued value (clamped into its range) instead of drawing; every draw is logged as the range
// it asked for (n for randomInt, -1 for randomReal) with the value it returned.
struct RandomDraw {
    int range;      // n of randomInt(n); -1 for randomReal
    double value;   // what the draw returned
};
void randomQueueValues(const std::vector<double>& values);
void randomStartLog();
const std::vector<RandomDraw>& randomLog();
void randomStopScript();  // clears the queue and the log, stops logging
