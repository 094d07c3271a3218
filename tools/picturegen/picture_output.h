#pragma once
// Turning drawn pictures into the project's files: palette quantisation, the unit's run-length
// code, and the writers of generated C++ sources, card pictures and JPEGs.
#include <cstdint>
#include <vector>

#include <QColor>
#include <QImage>
#include <QString>

// A picture in the unit's palette indices, one byte per pixel, row after row.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The colour that a palette index shows on the unit's screen.
QColor UnitColour(std::uint8_t index);

// A black canvas of the given size for drawing a palette picture or a host picture on.
QImage BlackCanvas(int width, int height);

// Maps every pixel to the nearest palette colour, preferring the colours the screens use by name so
// that flat areas come out in exactly those colours.
IndexedPicture QuantiseToPalette(const QImage& image);

// The run-length form: 16-bit width and height, little-endian, then per row runs for three or more
// equal pixels and literal packets otherwise, at most 127 pixels per packet, never crossing a row.
std::vector<std::uint8_t> EncodeRle(const IndexedPicture& picture);

// Each writer replaces its file atomically and exits the program with a message on failure.
void WriteBuiltInPicture(const QString& path, const char* name, const char* subject,
                         const std::vector<std::uint8_t>& rle);
void WriteCardPicture(const QString& path, const std::vector<std::uint8_t>& rle);
void WriteJpeg(const QString& path, const QImage& image);
