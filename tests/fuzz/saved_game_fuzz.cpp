// libFuzzer entry: any bytes through the saved-game loader's check and decoding (see saved_game_check.h).
#include "saved_game_check.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stopOnFault("saved_game", checkSavedGame(data, size));
}
