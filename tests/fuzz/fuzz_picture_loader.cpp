// Arbitrary bytes as a picture file on the card: the loader must stay inside BackgroundBuffer and
// leave it untouched for a file it rejects.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

#include "display/draw.h"
#include "display/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/fuzz_picture_" + std::to_string(getpid()) + ".rlp";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    std::memset(BackgroundBuffer, 0xAB, FrameBufferSize);
    LoadBackgroundImage(0, 0, path.c_str());

    const bool headerOk = size >= 4 && (data[0] | data[1] << 8) != 0 && (data[0] | data[1] << 8) <= 480 &&
                          (data[2] | data[3] << 8) != 0 && (data[2] | data[3] << 8) <= 272;
    if (!headerOk)
        for (std::uint32_t i = 0; i < FrameBufferSize; ++i)
            if (BackgroundBuffer[i] != 0xAB) __builtin_trap();  // a rejected file wrote pixels
    return 0;
}
