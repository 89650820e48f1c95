// Two 64-bit SplitMix64 generators: the rules', with a scripted mode for tests, and the
// decorations'.
#include "platform/random.h"

#include <deque>

#include "platform/clock.h"

namespace {

constexpr std::uint64_t kStartState = 0x0B01A80B01A80B01ULL;
// Mixed into the rules' state when the decorations' generator is seeded from it, so the two
// never run through the same outputs.
constexpr std::uint64_t kDecorationSalt = 0xDEC0A7105EEDULL;

std::uint64_t decorationState = kStartState ^ kDecorationSalt;  // the decorations' SplitMix64 state
// The title's flashing colours were once drawn from the rules' generator, 30 of them, at the
// point where the decorations' generator is now seeded. The rules' generator steps over those
// 30 outputs there, so that every seed still plays the game it always played (the seeded
// goldens, the guide's pictures and its examples stay true); the title itself draws from the
// decorations alone, however many colours it shows.
constexpr std::uint64_t kRetiredTitleDraws = 30;

struct RandomState {
    bool hasFixedSeed = false;
    std::uint64_t fixedSeed = 0;
    bool fixedSeedSown = false;  // the fixed seed has been used: later seedings continue from the state
    std::deque<double> scripted;
    bool logging = false;
    std::vector<RandomDraw> log;
} rng;

using random_detail::generator;
using random_detail::next64;

void updateWatched() { generator.watched = rng.logging || !rng.scripted.empty(); }

void record(int range, double value) {
    if (rng.logging) rng.log.push_back({range, value});
}

}  // namespace

random_detail::Generator random_detail::generator{kStartState, false};

// A draw with values queued or the log on.
int random_detail::watchedRandomInt(int n) {
    if (n < 1) {
        record(n, 0);
        return 0;
    }
    int result;
    if (!rng.scripted.empty()) {
        double v = rng.scripted.front();
        rng.scripted.pop_front();
        updateWatched();
        result = v < 0 ? 0 : (v >= n ? n - 1 : static_cast<int>(v));
    } else {
        result = random_detail::scaleTo(next64(), n);
    }
    record(n, result);
    return result;
}

double randomReal() {
    double result;
    if (!rng.scripted.empty()) {
        result = rng.scripted.front();
        rng.scripted.pop_front();
        updateWatched();
        if (result < 0) result = 0;
        if (result >= 1) result = 0.999999;
    } else {
        result = static_cast<double>(next64() >> 11) * (1.0 / 9007199254740992.0);
    }
    record(-1, result);
    return result;
}

void randomResetToStartState() { generator.state = kStartState; }

void decorationSeedFromRules() {
    decorationState = random_detail::mix64(generator.state ^ kDecorationSalt);
    generator.state += kRetiredTitleDraws * random_detail::kStep;
}
int decorationRandomInt(int n) {
    if (n < 1) return 0;
    return random_detail::scaleTo(random_detail::mix64(decorationState += random_detail::kStep), n);
}
void decorationResetToStartState() { decorationState = kStartState ^ kDecorationSalt; }

// With --seed the first seeding uses N and later ones go on from where the generator stands:
// seeding with N again (the new game, then the season loop) would replay the new game's draws
// in round 1.
void randomSeedFromClock() {
    if (rng.hasFixedSeed) {
        if (!rng.fixedSeedSown) randomSeed(rng.fixedSeed);
        rng.fixedSeedSown = true;
    } else
        randomSeed(static_cast<std::uint64_t>(clockHundredths()) * 0x2545F4914F6CDD1DULL + clockMonotonicNs());
}

void randomSeed(std::uint64_t seed) { generator.state = seed ^ kStartState; }
void randomSetFixedSeed(std::uint64_t seed) {
    rng.hasFixedSeed = true;
    rng.fixedSeed = seed;
    rng.fixedSeedSown = false;
}
void randomClearFixedSeed() {
    rng.hasFixedSeed = false;
    rng.fixedSeedSown = false;
}

void randomQueueValues(const std::vector<double>& values) {
    rng.scripted.insert(rng.scripted.end(), values.begin(), values.end());
    updateWatched();
}
void randomStartLog() {
    rng.logging = true;
    rng.log.clear();
    updateWatched();
}
const std::vector<RandomDraw>& randomLog() { return rng.log; }
void randomStopScript() {
    rng.scripted.clear();
    rng.log.clear();
    rng.logging = false;
    updateWatched();
}
