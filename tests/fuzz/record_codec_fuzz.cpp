// libFuzzer entry: any bytes through the saved-game record decoders and encoders (see record_codec_check.h).
#include <cstdio>
#include <cstdlib>

#include "record_codec_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault = checkRecordCodec(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "record_codec: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
