// libFuzzer entry: a new game played from fuzzed data files and keys (see game_check.h).
#include "game_check.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stopOnFault("game", checkGame(data, size));
}
