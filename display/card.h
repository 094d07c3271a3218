#pragma once
// The memory card is the folder "SDCARD" under the working folder. The unit names card files the
// way the card's own file system does ("SDCARD\SPLASH.RLP"); this is the one place that turns such a
// name into a path of the host's file system, the one place that opens card and configuration
// files for reading, and the one place that writes the unit's files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>

constexpr std::size_t CardPathSize = 260;

struct CardPath {
    char text[CardPathSize];
};

// Backslashes become "/". A name that does not fit gives an empty path, which opens nothing.
CardPath MakeCardPath(const char* cardName);

// Whether a read follows symbolic links wherever they lead, or refuses those that lead off the card:
// then the file may not be a link itself, and once the links of its folders are resolved it must lie
// inside the card folder (which itself may be a link or a mount).
enum class Links { Follow, Refuse };

// Opens `path` for binary reading when it is a regular file; nullptr for a missing file and for
// anything else (a FIFO, a device, a folder), which is refused without waiting for a writer of it.
// With Links::Refuse also nullptr for a link and for a file off the card; the file checked is the
// one opened, so a link changed meanwhile cannot lead off the card. The caller closes the file.
std::FILE* OpenRegularFile(const char* path, Links links);

// Calls visit(name, regularFile) for every entry of the folder at `path`, a folder of the card, in
// the folder's own order ("." and ".." are not entries); a symbolic link is not a regular file, even
// when it names one. False, visiting nothing, when the folder cannot be opened or, once the links on
// its way are resolved, does not lie inside the card folder.
bool ListCardFolder(const char* path, const std::function<void(std::string_view name, bool regularFile)>& visit);

// Replaces the file at `path` with `size` bytes. The bytes go into a new temporary file in the
// target's folder, under a short name of its own, which is flushed to the disk and only then renamed
// over the target; the folder is flushed after the rename, so a power cut leaves the old file or the
// new one. A symbolic link is written through to the file it finally names. The temporary is the
// owner's alone until its contents are written and flushed; only then, before the rename, does it
// take the replaced file's permissions or, for a new file, what the umask leaves of 0666. The save
// is refused, touching nothing, when that file exists but is not a regular file (a folder, a FIFO or
// device, a link loop) or the user may not write it (the protection a plain write would meet).
// Returns false on any failure; no temporary file is left.
bool ReplaceFileContents(const char* path, const std::uint8_t* bytes, std::size_t size);
