// The settings record and the bytes of "Settings.bin".
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/file_probes.h"
#include "viewer/viewer_settings.h"

namespace vistrel {
namespace {

using namespace SettingsByte;

// Bytes 0 to 13 are the unit choices, starting at their first item. Bytes 14 to 51 are the series
// flags, all shown.
TEST(ViewerSettings, DefaultsAreThoseOfAFirstStart) {
    const TViewerSettings settings = DefaultSettings();
    for (std::size_t byte = 0; byte < 14; ++byte) EXPECT_EQ(settings[byte], 0) << byte;
    for (std::size_t byte = 14; byte < 52; ++byte) EXPECT_EQ(settings[byte], 1) << byte;
    EXPECT_EQ(settings[KmlLineWidth], 0);
    EXPECT_EQ(settings[KmlLineColour], 0);
    EXPECT_EQ(settings[KmlLineOpacity], 0);
    EXPECT_EQ(settings[KmlPolygonColour], 0);
    EXPECT_EQ(settings[KmlPolygonOpacity], 2);
    EXPECT_EQ(settings[KmlExtrude], 1);
    EXPECT_EQ(settings[KmlClampToGround], 0);
}

// Values inside their lists, and kNoItem, must pass through unchanged.
TEST(ViewerSettings, AValidFileComesBackByteForByte) {
    TViewerSettings written = DefaultSettings();
    written[MapUnit] = 1;
    written[SpeedUnit] = 2;
    written[Aux1Unit] = 3;
    written[VsiUnit] = kNoItem;
    written[FirstSeriesShown + 5] = 0;
    written[KmlLineWidth] = 4;
    written[KmlLineColour] = 6;
    written[KmlPolygonOpacity] = 1;
    written[KmlClampToGround] = 1;
    EXPECT_EQ(SettingsFromFile(written), written);
}

TEST(ViewerSettings, AShortFileLeavesTheRestAtTheirDefaults) {
    // Twenty bytes cover the unit bytes and the first six series flags. The test below shows that
    // FirstSeriesShown + 5 lies under 20.
    std::vector<std::uint8_t> bytes(20, 0);
    bytes[MapUnit] = 1;
    bytes[FirstSeriesShown] = 0;
    bytes[FirstSeriesShown + 5] = 1;
    const TViewerSettings settings = SettingsFromFile(bytes);
    EXPECT_EQ(settings[MapUnit], 1);
    EXPECT_EQ(settings[FirstSeriesShown], 0);
    // The file's zero wins over this flag's default of 1.
    EXPECT_EQ(settings[FirstSeriesShown + 4], 0);
    EXPECT_EQ(settings[FirstSeriesShown + 5], 1);
    const TViewerSettings defaults = DefaultSettings();
    for (std::size_t byte = 20; byte < kSettingsSize; ++byte) EXPECT_EQ(settings[byte], defaults[byte]) << byte;
}

TEST(ViewerSettings, ALongerFileIsReadOnlyAsFarAsTheRecord) {
    std::vector<std::uint8_t> bytes(100, 1);
    // The extra bytes are ignored. Byte 58 still lies within the record and takes the file's 1.
    EXPECT_EQ(SettingsFromFile(bytes)[58], 1);
}

// Unit and KML choices fall back to item 0, but the series flags and KmlExtrude fall back to 1,
// their default. kNoItem alone is kept, though it is out of range.
TEST(ViewerSettings, ChoicesOutsideTheirListFallBackToTheFirstItem) {
    TViewerSettings bytes = DefaultSettings();
    bytes[OilTemperatureUnit] = 2;  // two items
    bytes[SpeedUnit] = 3;           // three items
    bytes[Aux2Unit] = 4;            // four items
    bytes[KmlLineWidth] = 5;
    bytes[KmlPolygonColour] = 7;
    bytes[KmlLineOpacity] = 200;
    bytes[QnhUnit] = kNoItem;       // no selection is kept
    bytes[FirstSeriesShown + 3] = 9;
    bytes[KmlExtrude] = 2;
    const TViewerSettings settings = SettingsFromFile(bytes);
    EXPECT_EQ(settings[OilTemperatureUnit], 0);
    EXPECT_EQ(settings[SpeedUnit], 0);
    EXPECT_EQ(settings[Aux2Unit], 0);
    EXPECT_EQ(settings[KmlLineWidth], 0);
    EXPECT_EQ(settings[KmlPolygonColour], 0);
    EXPECT_EQ(settings[KmlLineOpacity], 0);
    EXPECT_EQ(settings[QnhUnit], kNoItem);
    EXPECT_EQ(settings[FirstSeriesShown + 3], 1);
    EXPECT_EQ(settings[KmlExtrude], 1);
}

TEST(ViewerSettings, EveryChoiceByteHasItsList) {
    // Byte 7 has three items and bytes 11 and 12 have four; all the other unit bytes have two.
    const std::size_t counts[] = {2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 4, 4, 2};
    for (std::size_t byte = 0; byte < 14; ++byte) EXPECT_EQ(ChoiceItems(byte).size(), counts[byte]) << byte;
    EXPECT_EQ(ChoiceItems(KmlLineWidth).size(), 5u);
    EXPECT_EQ(ChoiceItems(KmlLineColour).size(), 7u);
    EXPECT_EQ(ChoiceItems(KmlPolygonOpacity).size(), 3u);
    EXPECT_TRUE(ChoiceItems(FirstSeriesShown).empty());
    EXPECT_TRUE(ChoiceItems(KmlExtrude).empty());
    // Items are C strings, indexed the same way as the setting byte.
    EXPECT_STREQ(ChoiceItems(MapUnit)[1], "\"Hg");
    EXPECT_STREQ(ChoiceItems(SpeedUnit)[2], "Nautical miles per hour");
}

// "Settings.bin" is read only when it is a regular file: a FIFO there is none, refused at once
// without waiting for a writer, and so is a folder.
TEST(ViewerSettingsFile, OnlyARegularFileIsRead) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = QFile::encodeName(folder.filePath("Settings.bin")).toStdString();
    // It starts out holding a value, so the check below proves that ReadSettingsFile returned
    // nothing rather than never being called.
    std::optional<TViewerSettings> read = DefaultSettings();
    EXPECT_TRUE(testsupport::ReturnsBesideAFifo(path, [&] { read = ReadSettingsFile(path); }));
    EXPECT_FALSE(read);
    // The FIFO is removed so the following cases see a missing file and then a folder.
    std::filesystem::remove(path);
    EXPECT_FALSE(ReadSettingsFile(path));  // missing
    std::filesystem::create_directory(path);
    EXPECT_FALSE(ReadSettingsFile(path));
    std::filesystem::remove(path);

    // A short file read from disk must match the in-memory parse, defaults included.
    std::vector<std::uint8_t> bytes(20, 0);
    bytes[SpeedUnit] = 2;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(ReadSettingsFile(path), SettingsFromFile(bytes));
}

}  // namespace
}  // namespace vistrel
