#include "display/picture.h"

#include <cstdio>

#include "display/draw.h"

namespace {

// Reader state of the picture file: the open file and a 128-byte read buffer.
constexpr std::size_t ImageBufferSize = 128;

struct ImageReader {
    std::FILE* file = nullptr;
    std::uint8_t buffer[ImageBufferSize];
    std::size_t filled = 0;    // bytes of the last block actually read
    std::size_t consumed = 0;  // bytes taken from it
};

ImageReader Reader;

// Reads the next 128 bytes of the open file and restarts consumption at the first of them.
void RefillImageBuffer() {
    Reader.filled = std::fread(Reader.buffer, 1, ImageBufferSize, Reader.file);
    Reader.consumed = 0;
}

// The next byte of the file, or false once the file has no more.
bool NextImageByte(std::uint8_t& value) {
    if (Reader.consumed == Reader.filled) {
        if (Reader.filled < ImageBufferSize && Reader.filled != 0) return false;  // last block was short
        RefillImageBuffer();
        if (Reader.filled == 0) return false;
    }
    value = Reader.buffer[Reader.consumed++];
    return true;
}

// Decodes packets row by row. Source yields the next byte (false at the end of the data);
// Plot writes `count` pixels of one colour from picture column and row on.
template <typename Source, typename Plot>
void DecodeRle(std::uint16_t width, std::uint16_t height, Source next, Plot plot) {
    for (std::uint16_t row = 0; row < height; ++row) {
        std::uint32_t column = 0;
        while (column < width) {
            std::uint8_t control = 0;
            if (!next(control)) return;
            if (control > 127) {
                std::uint8_t value = 0;
                if (!next(value)) return;
                plot(column, row, value, control & 127u);
                column += control & 127u;
            } else {
                for (unsigned n = control; n > 0; --n) {
                    std::uint8_t value = 0;
                    if (!next(value)) return;
                    plot(column++, row, value, 1);
                }
            }
        }
    }
}

// A run of pixels of one colour from (x, y) to the right, each through `put` (coordinates wrap in
// 16 bits as they do pixel by pixel).
template <typename Put>
void PlotRun(Put put, std::uint16_t x, std::uint16_t y, std::uint8_t colour, unsigned count) {
    for (unsigned n = 0; n < count; ++n) put(static_cast<std::uint16_t>(x + n), y, colour);
}

}  // namespace

void PutBackgroundPixel(std::uint16_t x, std::uint16_t y, std::uint8_t colour) {
    if (x < ScreenWidth && y < ScreenHeight) BackgroundBuffer[x + ScreenWidth * y] = colour;
}

void LoadBackgroundImage(std::uint16_t x, std::uint16_t y, const char* path, Links links) {
    Reader.file = OpenRegularFile(path, links);
    if (Reader.file == nullptr) return;

    std::uint8_t header[4];
    const bool haveHeader = std::fread(header, 1, sizeof header, Reader.file) == sizeof header;
    const auto width = static_cast<std::uint16_t>(header[0] | header[1] << 8);
    const auto height = static_cast<std::uint16_t>(header[2] | header[3] << 8);
    if (haveHeader && width != 0 && width <= ScreenWidth && height != 0 && height <= ScreenHeight) {
        RefillImageBuffer();
        DecodeRle(width, height, NextImageByte,
                  [x, y](std::uint32_t column, std::uint16_t row, std::uint8_t c, unsigned count) {
                      PlotRun(PutBackgroundPixel, static_cast<std::uint16_t>(x + column),
                              static_cast<std::uint16_t>(y + row), c, count);
                  });
    }
    std::fclose(Reader.file);
    Reader.file = nullptr;
}

void DrawImage(std::uint16_t x, std::uint16_t y, const std::uint8_t* picture) {
    const auto width = static_cast<std::uint16_t>(picture[0] | picture[1] << 8);
    const auto height = static_cast<std::uint16_t>(picture[2] | picture[3] << 8);
    const std::uint8_t* data = picture + 4;
    DecodeRle(
        width, height,
        [&data](std::uint8_t& value) {
            value = *data++;
            return true;
        },
        [x, y](std::uint32_t column, std::uint16_t row, std::uint8_t c, unsigned count) {
            PlotRun(PutPixel, static_cast<std::uint16_t>(x + column), static_cast<std::uint16_t>(y + row), c, count);
        });
}
