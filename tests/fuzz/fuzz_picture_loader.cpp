// Arbitrary bytes as a picture file on the card: the loader must stay inside BackgroundBuffer and
// leave it untouched for a file it rejects.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "display/draw.h"
#include "display/picture.h"
#include "tests/fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = (FolderOfOwn() / "picture.rlp").string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    static std::uint8_t untouched[FrameBufferSize];
    static const bool filled = (std::memset(untouched, 0xAB, sizeof untouched), true);
    (void)filled;
    std::memcpy(BackgroundBuffer, untouched, FrameBufferSize);
    LoadBackgroundImage(0, 0, path.c_str());

    const bool headerOk = size >= 4 && (data[0] | data[1] << 8) != 0 && (data[0] | data[1] << 8) <= 480 &&
                          (data[2] | data[3] << 8) != 0 && (data[2] | data[3] << 8) <= 272;
    // A rejected file wrote pixels. (One comparison of the whole buffer: a loop of byte comparisons
    // would be traced for coverage byte by byte.)
    if (!headerOk && std::memcmp(BackgroundBuffer, untouched, FrameBufferSize) != 0) __builtin_trap();
    return 0;
}
