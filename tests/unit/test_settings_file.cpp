// The settings file: check code, save and load round trip, rejected files leaving the record alone,
// and failed writes leaving the old file as it was. Every test works in a folder of its own.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "display/derived_settings.h"
#include "display/settings_file.h"
#include "tests/support/card_folder.h"
#include "tests/support/file_probes.h"
#include "tests/support/unit_test_support.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The bit-serial CRC-16/MODBUS as published, to check the table method against.
std::uint16_t ReferenceCrc16Modbus(const std::uint8_t* data, std::size_t length) {
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

std::uint16_t Crc(const std::string& text) {
    return ComputeSettingsCrc(reinterpret_cast<const std::uint8_t*>(text.data()),
                              static_cast<std::uint16_t>(text.size()));
}

TEST(SettingsCrc, PublishedExamplesInTheFileByteOrder) {
    EXPECT_EQ(Crc("123456789"), 0x374B);
    EXPECT_EQ(Crc("abc"), 0x4957);
    EXPECT_EQ(Crc(""), 0xFFFF);
}

TEST(SettingsCrc, TablesStartAsTheModbusMethodGivesThem) {
    EXPECT_EQ((std::array<int, 4>{CrcTableHigh[0], CrcTableHigh[1], CrcTableHigh[2], CrcTableHigh[3]}),
              (std::array<int, 4>{0x00, 0xC1, 0x81, 0x40}));
    EXPECT_EQ((std::array<int, 4>{CrcTableLow[0], CrcTableLow[1], CrcTableLow[2], CrcTableLow[3]}),
              (std::array<int, 4>{0x00, 0xC0, 0xC1, 0x01}));
}

TEST(SettingsCrc, MatchesTheBitSerialCheckWithItsBytesExchanged) {
    std::uint8_t data[SettingsRecordSize];
    std::uint32_t seed = 12345;
    for (std::uint8_t& byte : data) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(seed >> 16);
    }
    for (std::uint16_t length : {1, 2, 255, 256, 2216}) {
        const std::uint16_t reference = ReferenceCrc16Modbus(data, length);
        EXPECT_EQ(ComputeSettingsCrc(data, length), static_cast<std::uint16_t>(reference << 8 | reference >> 8))
            << length;
    }
}

class SettingsFileTest : public ::testing::Test {
protected:
    fs::path folder;
    fs::path file;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vexlor-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / "VEXLOR2.EMS";
        LoadFactoryDefaults();
    }
    void TearDown() override { fs::remove_all(folder); }

    static Bytes ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteAll(const fs::path& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes RecordBytes() {
        Bytes bytes(SettingsRecordSize);
        std::memcpy(bytes.data(), &SettingsRecord, bytes.size());
        return bytes;
    }
    // A valid file image of the given record bytes.
    static Bytes WithCheckCode(Bytes record) {
        const std::uint16_t crc = ReferenceCrc16Modbus(record.data(), SettingsRecordSize);
        record.push_back(static_cast<std::uint8_t>(crc >> 8));
        record.push_back(static_cast<std::uint8_t>(crc & 0xFF));
        return record;
    }
    bool Save() { return SaveSettingsFile(file.string().c_str()); }
    bool Load() { return RecallSettingsFile(file.string().c_str()); }
    std::vector<fs::path> FolderEntries() const {
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path().filename());
        std::sort(entries.begin(), entries.end());
        return entries;
    }
    // The folder's entries with their own types (a link is a link, not what it names).
    std::vector<std::pair<fs::path, fs::file_type>> FolderListing() const {
        std::vector<std::pair<fs::path, fs::file_type>> listing;
        for (const fs::path& name : FolderEntries()) listing.emplace_back(name, fs::symlink_status(folder / name).type());
        return listing;
    }
};

TEST_F(SettingsFileTest, SavedFileIsTheRecordFollowedByItsCheckCodeHighByteFirst) {
    ASSERT_TRUE(Save());
    const Bytes saved = ReadAll(file);
    ASSERT_EQ(saved.size(), SettingsFileSize);
    EXPECT_EQ(saved, WithCheckCode(RecordBytes()));
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"VEXLOR2.EMS"});  // no temporary file left
}

TEST_F(SettingsFileTest, SavingTheSameRecordTwiceGivesTheSameBytes) {
    ASSERT_TRUE(Save());
    const Bytes first = ReadAll(file);
    ASSERT_TRUE(Save());
    EXPECT_EQ(ReadAll(file), first);
}

TEST_F(SettingsFileTest, LoadRestoresEveryByteAndStoresTheRecord) {
    SettingsRecord.MiscSettings.Registration[0] = 'G';
    SettingsRecord.Rpm1Settings.PulsesPerRev = 400;
    SettingsRecord.FuelSettings.Tank2Settings.Calibration[5] = 1234;
    ASSERT_TRUE(Save());
    const Bytes saved = RecordBytes();

    LoadFactoryDefaults();
    testsupport::DeviceHookRecorder hooks;
    ASSERT_TRUE(Load());
    EXPECT_EQ(RecordBytes(), saved);
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveSettings});

    // Saved back, the loaded record gives the file it came from.
    const Bytes file1 = ReadAll(file);
    ASSERT_TRUE(Save());
    EXPECT_EQ(ReadAll(file), file1);
}

TEST_F(SettingsFileTest, LoadedVersionBecomesTheFirmwaresOwn) {
    Bytes record = RecordBytes();
    record[0] = 100;  // Version 100
    record[1] = 0;
    WriteAll(file, WithCheckCode(record));
    ASSERT_TRUE(Load());
    EXPECT_EQ(SettingsRecord.Version, FirmwareVersion);
    record[0] = FirmwareVersion & 0xFF;
    record[1] = FirmwareVersion >> 8;
    EXPECT_EQ(RecordBytes(), record);
}

TEST_F(SettingsFileTest, BytesAfterTheCheckCodeAreIgnored) {
    Bytes image = WithCheckCode(RecordBytes());
    image.resize(2300, 0xEE);
    WriteAll(file, image);
    SettingsRecord.MiscSettings.Backlight = 7;
    ASSERT_TRUE(Load());
    EXPECT_EQ(SettingsRecord.MiscSettings.Backlight, 31);
}

TEST_F(SettingsFileTest, RejectedFilesLeaveTheRecordUntouched) {
    SettingsRecord.MiscSettings.Registration[0] = 'G';
    const Bytes valid = WithCheckCode(RecordBytes());
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"one byte short", [](Bytes& b) { b.pop_back(); }},
        {"record only", [](Bytes& b) { b.resize(SettingsRecordSize); }},
        {"empty", [](Bytes& b) { b.clear(); }},
        {"first byte changed", [](Bytes& b) { b[0] ^= 0x01; }},
        {"middle byte changed", [](Bytes& b) { b[1200] ^= 0x80; }},
        {"last record byte changed", [](Bytes& b) { b[2215] ^= 0xFF; }},
        {"high check byte changed", [](Bytes& b) { b[2216] ^= 0x01; }},
        {"low check byte changed", [](Bytes& b) { b[2217] ^= 0x01; }},
        {"check bytes exchanged", [](Bytes& b) { std::swap(b[2216], b[2217]); }},
    };
    LoadFactoryDefaults();
    const Bytes before = RecordBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes damaged = valid;
        c.damage(damaged);
        WriteAll(file, damaged);
        testsupport::DeviceHookRecorder hooks;
        EXPECT_FALSE(Load());
        EXPECT_EQ(RecordBytes(), before);
        EXPECT_TRUE(hooks.Calls().empty());
    }
}

TEST_F(SettingsFileTest, AnySingleChangedByteIsRejected) {
    const Bytes valid = WithCheckCode(RecordBytes());
    const Bytes before = RecordBytes();
    for (std::size_t i = 0; i < valid.size(); ++i)
        for (std::uint8_t pattern : {0x01, 0x80, 0xFF}) {
            Bytes damaged = valid;
            damaged[i] ^= pattern;
            ASSERT_FALSE(RecallSettingsImage(damaged.data(), damaged.size())) << "byte " << i;
        }
    EXPECT_EQ(RecordBytes(), before);
}

TEST_F(SettingsFileTest, MissingFileIsRejected) {
    const Bytes before = RecordBytes();
    EXPECT_FALSE(Load());
    EXPECT_EQ(RecordBytes(), before);
}

TEST_F(SettingsFileTest, AFifoIsRejectedWithoutWaitingForAWriter) {
    const Bytes before = RecordBytes();
    bool loaded = true;
    EXPECT_TRUE(testsupport::ReturnsBesideAFifo(file, [&] { loaded = Load(); }));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(RecordBytes(), before);
}

// The places a save writes to are the user's: a file of the temporary's usual name, a link, the
// target's permissions.
TEST_F(SettingsFileTest, AUsersOwnFileOfATemporaryNameIsLeftAlone) {
    const Bytes mine = {'m', 'i', 'n', 'e'};
    for (const char* name : {"VEXLOR2.EMS.tmp", "VEXLOR2.EMS~", "VEXLOR2.EMS.new"}) WriteAll(folder / name, mine);
    ASSERT_TRUE(Save());
    ASSERT_TRUE(Save());
    for (const char* name : {"VEXLOR2.EMS.tmp", "VEXLOR2.EMS~", "VEXLOR2.EMS.new"}) EXPECT_EQ(ReadAll(folder / name), mine) << name;
    EXPECT_EQ(ReadAll(file), WithCheckCode(RecordBytes()));
    EXPECT_EQ(FolderEntries().size(), 4u);  // no temporary file left
}

TEST_F(SettingsFileTest, ASaveThroughALinkWritesTheFileItNamesAndKeepsTheLink) {
    fs::create_directory(folder / "card");
    WriteAll(folder / "card" / "REAL.EMS", {'o', 'l', 'd'});
    fs::create_symlink("card/REAL.EMS", folder / "FIRST.EMS");  // relative, and a chain of two
    fs::create_symlink(folder / "FIRST.EMS", file);
    ASSERT_TRUE(Save());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "FIRST.EMS")));
    EXPECT_EQ(ReadAll(folder / "card" / "REAL.EMS"), WithCheckCode(RecordBytes()));
    EXPECT_EQ(fs::directory_iterator(folder / "card")->path().filename(), "REAL.EMS");  // nothing else there
    EXPECT_TRUE(Load()) << "a load reads through the link as well";

    fs::create_symlink("card/NEW.EMS", folder / "DANGLING.EMS");  // a link to a file not there yet
    ASSERT_TRUE(SaveSettingsFile((folder / "DANGLING.EMS").string().c_str()));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "DANGLING.EMS")));
    EXPECT_EQ(ReadAll(folder / "card" / "NEW.EMS"), WithCheckCode(RecordBytes()));
}

TEST_F(SettingsFileTest, TheReplacedFileKeepsItsPermissions) {
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                                 fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read}) {
        WriteAll(file, {'o', 'l', 'd'});
        fs::permissions(file, mode);
        ASSERT_TRUE(Save());
        EXPECT_EQ(fs::status(file).permissions(), mode);
        EXPECT_EQ(ReadAll(file), WithCheckCode(RecordBytes()));
    }
}

// Failed writes. The tests run as root too, which ignores folder permissions, so each failure is
// one that holds for root as well.
struct WriteFailure {
    const char* name;
    std::function<fs::path(const fs::path& folder)> prepare;  // returns the target to save to
};

class FailedWriteTest : public SettingsFileTest, public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(FailedWriteTest, ReportsFailureAndLeavesTheOldFileAsItWas) {
    ASSERT_TRUE(Save());  // the old file
    const Bytes old = ReadAll(file);
    SettingsRecord.MiscSettings.Backlight = 3;

    const fs::path target = GetParam().prepare(folder);
    const auto listingBefore = FolderListing();
    EXPECT_FALSE(SaveSettingsFile(target.string().c_str()));
    EXPECT_EQ(ReadAll(file), old);
    EXPECT_EQ(FolderListing(), listingBefore);  // nothing added, removed or replaced
}

TEST_F(SettingsFileTest, WriteCutShortLeavesTheOldFileAsItWas) {
    ASSERT_TRUE(Save());
    const Bytes old = ReadAll(file);
    SettingsRecord.MiscSettings.Backlight = 3;
    {
        testsupport::FileSizeLimit limit(1000);
        EXPECT_FALSE(Save());
    }
    EXPECT_EQ(ReadAll(file), old);
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"VEXLOR2.EMS"});
}

// A file the user may not write stays as it is, as a plain write would leave it, although the folder
// would let a rename replace it. Root may write any file, so as root the save runs as "nobody".
TEST_F(SettingsFileTest, AWriteProtectedFileIsNotReplaced) {
    WriteAll(file, {'o', 'l', 'd'});
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::all);  // "nobody" may create files here
    const auto listingBefore = FolderListing();
    const int saved = testsupport::RunAsOrdinaryUser([this] { return SaveSettingsFile(file.c_str()) ? 1 : 0; });
    ASSERT_GE(saved, 0) << "could not run as an ordinary user";
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(ReadAll(file), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(FolderListing(), listingBefore);
}

// The temporary's name does not grow with the target's: a name near the file system's limit saves.
TEST_F(SettingsFileTest, ATargetNameNearTheLengthLimitSaves) {
    file = folder / (std::string(245, 'N') + ".EMS");  // 249 characters
    WriteAll(file, {'o', 'l', 'd'});
    ASSERT_TRUE(Save());
    EXPECT_EQ(ReadAll(file), WithCheckCode(RecordBytes()));
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{file.filename()});
}

// What a save flushes, and when: the new contents reach the disk before the rename makes them the
// file, and the folder holding the rename is flushed after it.
TEST_F(SettingsFileTest, TheTemporaryIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
    ASSERT_TRUE(Save());
    const Bytes old = ReadAll(file);
    SettingsRecord.MiscSettings.Backlight = 3;
    const Bytes updated = WithCheckCode(RecordBytes());
    ASSERT_NE(updated, old);

    struct Flush {
        fs::path path;
        bool folder;
        bool targetUpdated;
    };
    std::vector<Flush> flushes;
    {
        testsupport::FsyncObserver observer([&](int descriptor) {
            struct stat status {};
            fstat(descriptor, &status);
            const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor));
            flushes.push_back({path, S_ISDIR(status.st_mode), ReadAll(file) == updated});
        });
        ASSERT_TRUE(Save());
    }
    ASSERT_EQ(flushes.size(), 2u);
    EXPECT_FALSE(flushes[0].folder);
    EXPECT_EQ(flushes[0].path.parent_path(), fs::canonical(folder));
    EXPECT_NE(flushes[0].path.filename(), file.filename());
    EXPECT_FALSE(flushes[0].targetUpdated);
    EXPECT_TRUE(flushes[1].folder);
    EXPECT_EQ(flushes[1].path, fs::canonical(folder));
    EXPECT_TRUE(flushes[1].targetUpdated);
    EXPECT_EQ(ReadAll(file), updated);
}

// The settings hold the Hobbs code. While the new contents are written and flushed the temporary is
// the owner's alone; the file then has the replaced one's permissions, or the umask's default when
// it is new.
TEST_F(SettingsFileTest, TheNewContentsAreTheOwnersAloneUntilTheFileTakesItsFinalMode) {
    struct Case {
        const char* what;
        mode_t umask;
        mode_t old;  // 0: no file yet
        mode_t final;
    };
    const Case cases[] = {
        {"a new file, umask 022", 022, 0, 0644},
        {"a new file, umask 077", 077, 0, 0600},
        {"a 0600 file, umask 022", 022, 0600, 0600},
        {"a 0644 file, umask 077", 077, 0644, 0644},
        {"a 0640 file, umask 022", 022, 0640, 0640},
    };
    struct UmaskRestore {
        mode_t previous = umask(022);
        ~UmaskRestore() { umask(previous); }
    } restore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        if (c.old != 0) {
            WriteAll(file, {'o', 'l', 'd'});
            ASSERT_EQ(chmod(file.c_str(), c.old), 0);
        }
        umask(c.umask);
        testsupport::FsyncRecorder recorder;
        ASSERT_TRUE(Save());
        const auto& flushes = recorder.Flushes();
        const auto temporary = std::find_if(flushes.begin(), flushes.end(), [](const auto& f) { return !f.folder; });
        ASSERT_NE(temporary, flushes.end());
        EXPECT_NE(temporary->path.filename(), file.filename()) << "the temporary, before the rename";
        EXPECT_EQ(temporary->size, static_cast<off_t>(SettingsFileSize)) << "the contents are there";
        EXPECT_EQ(temporary->permissions, 0600u);
        struct stat saved {};
        ASSERT_EQ(stat(file.c_str(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, c.final);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, FailedWriteTest,
    ::testing::Values(
        // A link whose file would lie in a folder that does not exist.
        WriteFailure{"LinkIntoAMissingFolder",
                     [](const fs::path& folder) {
                         fs::create_symlink("gone/VEXLOR2.EMS", folder / "LINK.EMS");
                         return folder / "LINK.EMS";
                     }},
        // The target's folder does not exist (a card folder that was removed).
        WriteFailure{"FolderMissing", [](const fs::path& folder) { return folder / "gone" / "VEXLOR2.EMS"; }},
        // The rename cannot replace the target: it is a folder.
        WriteFailure{"TargetIsAFolder",
                     [](const fs::path& folder) {
                         fs::create_directory(folder / "OTHER.EMS");
                         return folder / "OTHER.EMS";
                     }},
        // Not files to replace: a FIFO behind a link, and links that name each other.
        WriteFailure{"FifoBehindALink",
                     [](const fs::path& folder) {
                         EXPECT_EQ(mkfifo((folder / "PIPE").c_str(), 0600), 0);
                         fs::create_symlink("PIPE", folder / "LINK.EMS");
                         return folder / "LINK.EMS";
                     }},
        WriteFailure{"LinkLoop",
                     [](const fs::path& folder) {
                         fs::create_symlink("B.EMS", folder / "A.EMS");
                         fs::create_symlink("A.EMS", folder / "B.EMS");
                         return folder / "A.EMS";
                     }}),
    [](const ::testing::TestParamInfo<WriteFailure>& info) { return std::string(info.param.name); });

}  // namespace
