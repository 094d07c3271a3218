#pragma once
// The memory card is the folder "SDCARD" under the working folder. The unit names card files the
// way the card's own file system does ("SDCARD\SPLASH.RLP"); this is the one place that turns such a
// name into a path of the host's file system, and the one place that opens card and configuration
// files for reading.
#include <cstddef>
#include <cstdio>

constexpr std::size_t CardPathSize = 260;

struct CardPath {
    char text[CardPathSize];
};

// Backslashes become "/". A name that does not fit gives an empty path, which opens nothing.
CardPath MakeCardPath(const char* cardName);

// Whether a symbolic link as the last part of a path is opened as the file it names.
enum class Links { Follow, Refuse };

// Opens `path` for binary reading when it is a regular file; nullptr for a missing file and for
// anything else (a FIFO, a device, a folder), which is refused without waiting for a writer of it.
// With Links::Refuse a symbolic link is refused as well. The caller closes the file.
std::FILE* OpenRegularFile(const char* path, Links links);
