// libFuzzer entry: any bytes through the saved-game record decoders and encoders (see record_codec_check.h).
#include "record_codec_check.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stopOnFault("record_codec", checkRecordCodec(data, size));
}
