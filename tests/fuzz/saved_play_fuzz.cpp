// libFuzzer entry: a damaged real saved game loaded and played to the end of its season (see
// saved_play_check.h).
#include "saved_play_check.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stopOnFault("saved_play", checkSavedPlay(data, size));
}
