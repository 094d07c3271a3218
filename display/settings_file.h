#pragma once
// The settings file: the 2216-byte image of SettingsRecord followed by its CRC-16/MODBUS, high byte
// first; 2218 bytes, no header. The unit's card file and the host's configuration files share it.
#include <array>
#include <cstddef>
#include <cstdint>

#include "display/settings.h"

constexpr std::size_t SettingsFileSize = SettingsRecordSize + 2;

// The settings file on the card, as the card names it (turn it into a path with MakeCardPath).
inline constexpr char SettingsCardName[] = "SDCARD\\VEXLOR2.EMS";

// The table-driven CRC-16/MODBUS: high-byte and low-byte tables of the Modbus method.
extern const std::array<std::uint8_t, 256> CrcTableHigh;
extern const std::array<std::uint8_t, 256> CrcTableLow;

// The check code of `length` bytes, in the form the file holds when it is written as a little-endian
// 16-bit value: "123456789" gives 0x374B, stored as the bytes 0x4B, 0x37.
std::uint16_t ComputeSettingsCrc(const std::uint8_t* data, std::uint16_t length);

// Writes SettingsRecord and its check code to `path` through ReplaceFileContents (card.h): a failure,
// or a target that is not a regular file the user may write, leaves any old file as it was.
bool SaveSettingsFile(const char* path);

// Takes a settings image when it holds at least SettingsFileSize bytes and its check code matches
// (bytes after the first 2218 are ignored): the image replaces SettingsRecord, Version becomes
// FirmwareVersion and the device is asked to store the record. Otherwise SettingsRecord is left
// untouched and the result is false. The values derived from the record are not touched here:
// RecallSettingsImage and RecallSettingsFile (derived_settings.h) load and bring them up to date.
bool LoadSettingsImage(const std::uint8_t* bytes, std::size_t size);

// Reads the first SettingsFileSize bytes of `path` into a scratch copy and takes them as
// LoadSettingsImage does. A file that cannot be opened, is no regular file (a FIFO is not waited
// on) or is short is rejected the same way.
bool LoadSettingsFile(const char* path);
