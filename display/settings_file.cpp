#include "display/settings_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "display/card.h"
#include "display/records.h"

namespace {

namespace fs = std::filesystem;

// Entry i of the reflected CRC-16 table (polynomial 0xA001): the register after shifting the byte i
// through it. The Modbus method keeps its low byte in the "high" table and its high byte in the "low"
// one, because its first register holds the low byte of the CRC.
constexpr std::uint16_t ReflectedCrcEntry(unsigned index) {
    std::uint16_t crc = static_cast<std::uint16_t>(index);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0xA001u : crc >> 1;
    return crc;
}

constexpr std::array<std::uint8_t, 256> MakeCrcTable(bool highByteOfEntry) {
    std::array<std::uint8_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        const std::uint16_t entry = ReflectedCrcEntry(i);
        table[i] = static_cast<std::uint8_t>(highByteOfEntry ? entry >> 8 : entry & 0xFFu);
    }
    return table;
}

// Writes the whole image to the open file; true only when every byte reached the file and it closed
// cleanly.
bool WriteAndClose(std::FILE* file, const std::uint8_t* image, std::size_t size) {
    bool written = std::fwrite(image, 1, size, file) == size;
    written = std::fflush(file) == 0 && written;
    return std::fclose(file) == 0 && written;
}

// The file a save replaces: `path` itself or, for a symbolic link, the file the link finally names,
// so that the link stays a link and its target gets the new contents.
fs::path FileBehindLinks(fs::path path) {
    constexpr int MaxLinkHops = 40;  // as the system's own limit on a chain of links
    std::error_code error;
    for (int hop = 0; hop < MaxLinkHops && fs::is_symlink(fs::symlink_status(path, error)); ++hop) {
        const fs::path next = fs::read_symlink(path, error);
        if (error) break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// Creates a new file beside `target` under a name nobody uses ("<target>.<16 hex digits>.tmp"):
// the exclusive mode never opens a file that already exists, such as a user's own "<target>.tmp".
std::FILE* CreateTemporaryBeside(const fs::path& target, std::string& temporary) {
    static std::uint64_t sequence = 0;
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937_64 names(now ^ ++sequence);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(names()));
        temporary = target.string() + suffix;
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

}  // namespace

extern const std::array<std::uint8_t, 256> CrcTableHigh = MakeCrcTable(false);
extern const std::array<std::uint8_t, 256> CrcTableLow = MakeCrcTable(true);

std::uint16_t ComputeSettingsCrc(const std::uint8_t* data, std::uint16_t length) {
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
    if (path[0] == '\0') return false;
    std::uint8_t image[SettingsFileSize];
    std::memcpy(image, &SettingsRecord, SettingsRecordSize);
    const std::uint16_t crc = ComputeSettingsCrc(image, SettingsRecordSize);
    image[SettingsRecordSize] = static_cast<std::uint8_t>(crc & 0xFFu);
    image[SettingsRecordSize + 1] = static_cast<std::uint8_t>(crc >> 8);

    const fs::path target = FileBehindLinks(path);
    std::string temporary;
    std::FILE* file = CreateTemporaryBeside(target, temporary);
    if (file == nullptr) return false;  // nothing created, nothing to remove
    bool saved = WriteAndClose(file, image, sizeof image);
    // The new file keeps the permissions of the one it replaces.
    std::error_code error;
    const fs::file_status old = fs::status(target, error);
    if (saved && fs::is_regular_file(old)) {
        fs::permissions(temporary, old.permissions(), fs::perm_options::replace, error);
        saved = !error;
    }
    saved = saved && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!saved) std::remove(temporary.c_str());
    return saved;
}

bool LoadSettingsImage(const std::uint8_t* bytes, std::size_t size) {
    if (size < SettingsFileSize) return false;
    const std::uint16_t stored =
        static_cast<std::uint16_t>(bytes[SettingsRecordSize] | bytes[SettingsRecordSize + 1] << 8);
    if (ComputeSettingsCrc(bytes, SettingsRecordSize) != stored) return false;

    std::memcpy(&SettingsRecord, bytes, SettingsRecordSize);
    SettingsRecord.Version = FirmwareVersion;
    SaveSettingsHook();
    return true;
}

bool LoadSettingsFile(const char* path) {
    std::FILE* file = OpenRegularFile(path, Links::Follow);
    if (file == nullptr) return false;
    std::uint8_t scratch[SettingsFileSize];
    const std::size_t got = std::fread(scratch, 1, sizeof scratch, file);
    std::fclose(file);
    return LoadSettingsImage(scratch, got);
}
