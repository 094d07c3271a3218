#pragma once
// The memory card is the folder "SDCARD" under the working folder. The unit names card files the
// way the card's own file system does ("SDCARD\SPLASH.RLP"); this is the one place that turns such a
// name into a path of the host's file system.
#include <cstddef>

constexpr std::size_t CardPathSize = 260;

struct CardPath {
    char text[CardPathSize];
};

// Backslashes become "/". A name that does not fit gives an empty path, which opens nothing.
CardPath MakeCardPath(const char* cardName);
