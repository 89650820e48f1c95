// The one random generator of the game: seedable, with a fixed start-up state before seeding.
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
// A run of draws from a copy of the generator's state held by the caller, for a loop that
// draws many times: the state stays in a register instead of going through memory at every
// draw, and whether values are queued or logged is asked once. Each draw is exactly the one
// randomInt would make; endRandomRun hands the state back. Nothing may draw from the generator
// itself between the two.
struct RandomRun {
    std::uint64_t state;  // the generator's state, as the run's draws leave it
    bool watched;         // values queued or draws logged: every draw goes to the generator
};
inline RandomRun beginRandomRun() { return {random_detail::generator.state, random_detail::generator.watched}; }
inline void endRandomRun(const RandomRun& run) {
    if (!run.watched) random_detail::generator.state = run.state;
}
inline int runRandomInt(RandomRun& run, int n) {
    using namespace random_detail;
    if (run.watched) return watchedRandomInt(n);
    if (n < 1) return 0;
    run.state += kStep;
    return scaleTo(mix64(run.state), n);
}
// The draw of runRandomIntWhen below, for a loop that has asked once that its run is not watched
// (run.watched is false), so that it does not ask again, and without the 0 when nothing is
// drawn: what comes back then means nothing, for callers that read it only when they drew.
inline int unwatchedRandomIntIf(RandomRun& run, bool draw, int n) {
    using namespace random_detail;
    const bool drawn = draw & (n >= 1);
    const std::uint64_t next = run.state + kStep;
    run.state += kStep & (0 - static_cast<std::uint64_t>(drawn));  // the step, or nothing
    return scaleTo(mix64(next), n < 1 ? 1 : n);
}
// runRandomInt(run, n) when draw is true; otherwise 0, and nothing is drawn. It asks no branch
// of its own (the state stays as it is when nothing is drawn), for callers whose condition
// follows no pattern a branch predictor could learn: who is on the pitch, a random result.
inline int runRandomIntWhen(RandomRun& run, bool draw, int n) {
    if (run.watched) return draw ? random_detail::watchedRandomInt(n) : 0;
    const bool drawn = draw & (n >= 1);
    return unwatchedRandomIntIf(run, draw, n) & -static_cast<int>(drawn);
}
// The outputs of an unwatched run's next count draws, for a loop that knows how many it will
// make before it makes any: each the high half of the generator's output, which scaleOutput
// turns into the value runRandomInt would have drawn. Each depends only on how far the run
// has gone, so the compiler may work out several at once.
template <int count>
inline void unwatchedRandomOutputs(RandomRun& run, std::uint32_t (&out)[count]) {
    using namespace random_detail;
    const std::uint64_t start = run.state;
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<std::uint32_t>(mix64(start + static_cast<std::uint64_t>(i + 1) * kStep) >> 32);
    run.state = start + static_cast<std::uint64_t>(count) * kStep;
}
// 0..n-1 from an output of unwatchedRandomOutputs, for n of 1 or more.
inline int scaleOutput(std::uint32_t output, int n) { return random_detail::scaleTo(std::uint64_t{output} << 32, n); }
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

// Test support: a scripted generator. While values are queued, each draw returns the next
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
