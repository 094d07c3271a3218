#pragma once
// The memory card is the folder "SDCARD" under the working folder. The unit names card files the
// way the card's own file system does ("SDCARD\SPLASH.RLP"); this is the one place that turns such a
// name into a path of the host's file system, the one place that opens card and configuration
// files for reading, and the one place that writes the unit's files.
#include <cstddef>
#include <cstdint>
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

// Replaces the file at `path` with `size` bytes. The bytes go into a new temporary file in the
// target's folder, under a short name of its own, which is flushed to the disk and only then renamed
// over the target; the folder is flushed after the rename, so a power cut leaves the old file or the
// new one. A symbolic link is written through to the file it finally names, and a replaced file
// keeps its permissions. The save is refused, touching nothing, when that file exists but is not a
// regular file (a folder, a FIFO or device, a link loop) or the user may not write it (the
// protection a plain write would meet). Returns false on any failure; no temporary file is left.
bool ReplaceFileContents(const char* path, const std::uint8_t* bytes, std::size_t size);
