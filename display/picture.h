#pragma once
// Run-length pictures: 16-bit width and height (little-endian), then packets, row after row. A
// control byte above 127 repeats the next byte (control - 128) times; otherwise that many literal
// palette indices follow. A packet is never split between rows.
#include <cstdint>

#include "display/card.h"

// Decodes the picture file at `path` into BackgroundBuffer with its corner at (x, y). A missing
// file, anything but a regular file (with Links::Refuse also a link or a file off the card), a short
// header or a size outside 1..480 x 1..272 leaves the buffer untouched; a truncated file stops where
// its data ends.
void LoadBackgroundImage(std::uint16_t x, std::uint16_t y, const char* path, Links links = Links::Follow);

// Writes one pixel of BackgroundBuffer when x < 480 and y < 272.
void PutBackgroundPixel(std::uint16_t x, std::uint16_t y, std::uint8_t colour);

// Decodes a built-in picture into FrameBuffer through PutPixel.
void DrawImage(std::uint16_t x, std::uint16_t y, const std::uint8_t* picture);
