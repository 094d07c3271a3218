/*
 * Saves the global settings record as its raw bytes followed by a two-byte CRC-16, and loads it
 * back. Saving copies SettingsRecord into an image, appends the checksum and passes the image to
 * ReplaceFileContents. Loading reads up to SettingsFileSize bytes. LoadSettingsImage then accepts
 * them only when enough bytes arrived and the checksum matches, before it overwrites the record.
 */
#include "display/settings_file.h"

#include <cstdio>
#include <cstring>

#include "display/card.h"
#include "display/records.h"

namespace {

// Entry i of the reflected CRC-16 table (polynomial 0xA001): the register after shifting the byte i
// through it. The Modbus method keeps its low byte in the "high" table and its high byte in the "low"
// one, because its first register holds the low byte of the CRC.
constexpr std::uint16_t ReflectedCrcEntry(unsigned index) {
    std::uint16_t crc = static_cast<std::uint16_t>(index);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0xA001u : crc >> 1;
    return crc;
}

// The flag chooses which byte of each 16-bit entry the table keeps.
constexpr std::array<std::uint8_t, 256> MakeCrcTable(bool highByteOfEntry) {
    std::array<std::uint8_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        const std::uint16_t entry = ReflectedCrcEntry(i);
        table[i] = static_cast<std::uint8_t>(highByteOfEntry ? entry >> 8 : entry & 0xFFu);
    }
    return table;
}

}  // namespace

extern const std::array<std::uint8_t, 256> CrcTableHigh = MakeCrcTable(false);
extern const std::array<std::uint8_t, 256> CrcTableLow = MakeCrcTable(true);

std::uint16_t ComputeSettingsCrc(const std::uint8_t* data, std::uint16_t length) {
    // Both bytes start at 0xFF, so a length of zero yields 0xFFFF.
    std::uint8_t first = 0xFF;
    std::uint8_t second = 0xFF;
    for (std::uint16_t i = 0; i < length; ++i) {
        const std::uint8_t index = data[i] ^ first;
        first = CrcTableHigh[index] ^ second;
        second = CrcTableLow[index];
    }
    return static_cast<std::uint16_t>(first << 8 | second);
}

bool SaveSettingsFile(const char* path) {
    std::uint8_t image[SettingsFileSize];
    std::memcpy(image, &SettingsRecord, SettingsRecordSize);
    const std::uint16_t crc = ComputeSettingsCrc(image, SettingsRecordSize);
    // The checksum's low byte is stored first, and LoadSettingsImage reassembles it in that same
    // order.
    image[SettingsRecordSize] = static_cast<std::uint8_t>(crc & 0xFFu);
    image[SettingsRecordSize + 1] = static_cast<std::uint8_t>(crc >> 8);
    return ReplaceFileContents(path, image, sizeof image);
}

bool LoadSettingsImage(const std::uint8_t* bytes, std::size_t size) {
    // Short reads fail here, including an empty file.
    if (size < SettingsFileSize) return false;
    const std::uint16_t stored =
        static_cast<std::uint16_t>(bytes[SettingsRecordSize] | bytes[SettingsRecordSize + 1] << 8);
    if (ComputeSettingsCrc(bytes, SettingsRecordSize) != stored) return false;

    std::memcpy(&SettingsRecord, bytes, SettingsRecordSize);
    // Version is set after the copy, so the value stored in the file is replaced by
    // FirmwareVersion.
    SettingsRecord.Version = FirmwareVersion;
    SaveSettingsHook();
    return true;
}

bool LoadSettingsFile(const char* path) {
    std::FILE* file = OpenRegularFile(path, Links::Follow);
    if (file == nullptr) return false;
    std::uint8_t scratch[SettingsFileSize];
    // The count actually read, not the buffer size, goes to the size check.
    const std::size_t got = std::fread(scratch, 1, sizeof scratch, file);
    std::fclose(file);
    return LoadSettingsImage(scratch, got);
}
