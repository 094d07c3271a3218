#pragma once
// The owner's Hobbs master code, which replaces a forgotten Hobbs code. It is a configuration of
// this PC, never part of the program, the card or the settings record: the file "hobbs-master-code"
// in the user's configuration folder for the program (on Linux ~/.config/Vexlor/hobbs-master-code),
// holding the four digits and nothing else but white space around them. Without that file, with
// anything else in it, or when it is no regular file (a FIFO, a folder), no master code exists. The
// code is read once at start and never shown.
#include <cstdint>
#include <optional>

#include <QString>

QString HobbsMasterCodePath();

// The four-digit code the file at `path` holds; nullopt when the file is missing or holds anything
// else.
std::optional<std::uint16_t> ReadHobbsMasterCode(const QString& path);
