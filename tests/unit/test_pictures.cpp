// Run-length pictures: the built-in icons and pictures, picture files on the card and the start
// picture.
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "display/draw.h"
#include "display/picture.h"
#include "display/pictures/pictures.h"
#include "tests/support/card_folder.h"
#include "tests/support/file_probes.h"
#include "tests/support/unit_test_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The packets of a picture decoded the way the unit decodes them, checking that every row ends
// exactly at the picture's width: a packet that runs past it would draw beyond the picture.
struct PacketWalk {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::vector<std::uint8_t> pixels;  // width x height once the walk succeeded
    std::string fault;                 // empty when every row is complete
};

// Walks the picture the way the unit decodes it. A little-endian width and height come first, then
// packets whose control byte holds a length in its low seven bits. With the high bit set, one
// value byte repeats for that length; otherwise that many literal bytes follow. The walk stops at
// the first fault and returns what it has gathered so far.
PacketWalk WalkPackets(const std::uint8_t* data, std::size_t size) {
    PacketWalk walk;
    // Fewer than four bytes cannot hold the width and height, so nothing is walked.
    if (size < 4) {
        walk.fault = "no header";
        return walk;
    }
    // Low byte first: bytes 0xE0, 0x01 give 224 + 256 = 480.
    walk.width = static_cast<std::uint16_t>(data[0] | data[1] << 8);
    walk.height = static_cast<std::uint16_t>(data[2] | data[3] << 8);
    std::size_t at = 4;
    for (unsigned row = 0; row < walk.height; ++row) {
        unsigned column = 0;
        // A packet of length zero uses up its control byte without moving the column, so the walk
        // carries on with the next byte.
        while (column < walk.width) {
            if (at >= size) {
                walk.fault = "data ends in row " + std::to_string(row);
                return walk;
            }
            const std::uint8_t control = data[at++];
            const unsigned length = control & 127u;
            // Stricter than the loader: a run past the width is a fault here, while the loader
            // writes it on the same row.
            if (column + length > walk.width) {
                walk.fault = "packet runs past the end of row " + std::to_string(row);
                return walk;
            }
            // A run needs only its value byte and a literal needs one byte per pixel. For example,
            // 0x83 takes one more byte for three pixels, while 0x03 takes three.
            const std::size_t needed = control > 127 ? 1 : length;
            if (at + needed > size) {
                walk.fault = "packet cut short in row " + std::to_string(row);
                return walk;
            }
            // Pixels are appended row by row, so a pixel is found at pixels[row * width + column].
            for (unsigned n = 0; n < length; ++n) walk.pixels.push_back(control > 127 ? data[at] : data[at + n]);
            at += needed;
            column += length;
        }
    }
    return walk;
}

// One built-in picture together with the size its header must give.
struct BuiltIn {
    const char* name;
    const std::uint8_t* picture;
    std::uint16_t width;
    std::uint16_t height;
};

// All entries are 50 wide. All are 50 high except ManifoldIcon at 42 and EcuSetupPicture at 180 x
// 120.
const BuiltIn BuiltIns[] = {
    {"DoneIcon", DoneIcon, 50, 50},
    {"MiscSetupIcon", MiscSetupIcon, 50, 50},
    {"GpsSetupIcon", GpsSetupIcon, 50, 50},
    {"EmsSetupIcon", EmsSetupIcon, 50, 50},
    {"SensorInfoIcon", SensorInfoIcon, 50, 50},
    {"DataRecordingIcon", DataRecordingIcon, 50, 50},
    {"TimersSetupIcon", TimersSetupIcon, 50, 50},
    {"FlightLogIcon", FlightLogIcon, 50, 50},
    {"RpmIcon", RpmIcon, 50, 50},
    {"SenderIcon", SenderIcon, 50, 50},
    {"ElectricalIcon", ElectricalIcon, 50, 50},
    {"FuelIcon", FuelIcon, 50, 50},
    {"OatIcon", OatIcon, 50, 50},
    {"ManifoldIcon", ManifoldIcon, 50, 42},
    {"EcuIcon", EcuIcon, 50, 50},
    {"EcuSetupPicture", EcuSetupPicture, 180, 120},
};

using PicturesTest = testsupport::FrameTest;

// Every built-in picture, laid out on one sheet: each decodes to exactly its size, row by row, is
// drawn on black and has something drawn on it. The sheet is saved for a person to look at.
TEST_F(PicturesTest, BuiltInPicturesDecodeToExactlyTheirSize) {
    // A marker value, so that any byte the drawing writes outside a picture can be told apart from
    // one never written.
    constexpr std::uint8_t Untouched = 0xA5;
    std::memset(FrameBuffer, Untouched, FrameBufferSize);
    // Marks each frame-buffer pixel that lies inside a drawn picture. Only the unmarked pixels are
    // checked against the marker.
    std::vector<bool> covered(FrameBufferSize, false);

    std::uint16_t x = 5;
    std::uint16_t y = 5;
    for (const BuiltIn& builtIn : BuiltIns) {
        SCOPED_TRACE(builtIn.name);
        // A picture taller than 50 always starts a new sheet row, 60 pixels lower, so
        // EcuSetupPicture gets a row of its own. Each 50-wide icon moves x on by 60.
        if (x + builtIn.width > ScreenWidth || builtIn.height > 50) {  // next row of the sheet
            x = 5;
            y = static_cast<std::uint16_t>(y + 60);
        }
        // A built-in picture has no stored length, so the walk is given no limit. It ends where
        // the picture's own rows end.
        const PacketWalk walk = WalkPackets(builtIn.picture, std::numeric_limits<std::size_t>::max());
        ASSERT_EQ(walk.fault, "");
        ASSERT_EQ(walk.width, builtIn.width);
        ASSERT_EQ(walk.height, builtIn.height);

        DrawImage(x, y, builtIn.picture);
        int drawn = 0;
        for (unsigned row = 0; row < builtIn.height; ++row)
            for (unsigned column = 0; column < builtIn.width; ++column) {
                const std::uint8_t pixel =
                    testsupport::PixelAt(static_cast<std::uint16_t>(x + column), static_cast<std::uint16_t>(y + row));
                // The drawn pixel must equal what the packet walk decoded for the same place.
                ASSERT_EQ(pixel, walk.pixels[row * builtIn.width + column]) << "at " << column << ", " << row;
                covered[(x + column) + ScreenWidth * (y + row)] = true;
                if (pixel != ColourBlack) ++drawn;
            }
        // For a 50 x 50 icon this needs more than 312 pixels that are not black.
        EXPECT_GT(drawn, builtIn.width * builtIn.height / 8) << "nearly blank";
        // The four corners are checked in the decoded data, which shows the picture was made on
        // black.
        for (auto [cx, cy] : {std::pair{0, 0},
                              {builtIn.width - 1, 0},
                              {0, builtIn.height - 1},
                              {builtIn.width - 1, builtIn.height - 1}})
            EXPECT_EQ(walk.pixels[cy * builtIn.width + cx], ColourBlack)
                << "corner " << cx << ", " << cy << " not on black";
        x = static_cast<std::uint16_t>(x + builtIn.width + 10);
    }
    // Every pixel outside the pictures must still hold the marker. It is then set to black so the
    // saved sheet has a black background.
    for (std::uint32_t i = 0; i < FrameBufferSize; ++i) {
        if (covered[i]) continue;
        ASSERT_EQ(FrameBuffer[i], Untouched)
            << "drawn outside the pictures at " << i % ScreenWidth << ", " << i / ScreenWidth;
        FrameBuffer[i] = ColourBlack;
    }
    testsupport::SaveScreen("builtin_pictures");
}

// Picture files: written into a folder of the test's own, decoded into BackgroundBuffer.
class PictureFileTest : public testsupport::FrameTest {
protected:
    // A different marker from the sheet test, used for the background buffer.
    static constexpr std::uint8_t Untouched = 0x5A;

    void SetUp() override {
        FrameTest::SetUp();
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The test's name plus a random number keeps each test's folder apart from those of other
        // tests and runs.
        folder_ = std::filesystem::temp_directory_path() /
                  ("vexlor_pictures_" + test + "_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
        // Each test starts with the whole background holding the marker, so any write the loader
        // makes shows.
        std::memset(BackgroundBuffer, Untouched, FrameBufferSize);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Numbers the files in order, so each call writes a new file, and returns its path for the
    // loader.
    std::string WriteFile(const Bytes& bytes) {
        const std::filesystem::path path = folder_ / ("picture" + std::to_string(files_++) + ".rlp");
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    // Builds a picture file: width and height, each low byte first, followed by the packets as
    // given.
    static Bytes Picture(std::uint16_t width, std::uint16_t height, const Bytes& packets) {
        Bytes bytes(4 + packets.size());
        bytes[0] = static_cast<std::uint8_t>(width & 0xFF);
        bytes[1] = static_cast<std::uint8_t>(width >> 8);
        bytes[2] = static_cast<std::uint8_t>(height & 0xFF);
        bytes[3] = static_cast<std::uint8_t>(height >> 8);
        std::copy(packets.begin(), packets.end(), bytes.begin() + 4);
        return bytes;
    }

    // The background is stored row by row, ScreenWidth pixels to a row.
    static std::uint8_t Background(unsigned x, unsigned y) { return BackgroundBuffer[x + ScreenWidth * y]; }

    // True only if no byte of the background has changed since SetUp.
    static bool BackgroundUntouched() {
        for (std::uint8_t pixel : BackgroundBuffer)
            if (pixel != Untouched) return false;
        return true;
    }

private:
    std::filesystem::path folder_;
    int files_ = 0;
};

TEST_F(PictureFileTest, UnreadableOrOutOfRangeFilesLoadNothing) {
    const std::string empty = WriteFile({});
    // The same name with a suffix is a file that does not exist.
    LoadBackgroundImage(0, 0, (empty + ".missing").c_str());
    EXPECT_TRUE(BackgroundUntouched()) << "missing file";
    LoadBackgroundImage(0, 0, empty.c_str());
    EXPECT_TRUE(BackgroundUntouched()) << "empty file";

    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"three header bytes", {0x03, 0x00, 0x01}},   {"481 wide", Picture(481, 10, {0x83, 0x0F})},
        {"no rows", Picture(10, 0, {0x8A, 0x0F})},    {"no columns", Picture(0, 10, {0x8A, 0x0F})},
        {"273 high", Picture(10, 273, {0x8A, 0x0F})},
    };
    for (const auto& c : cases) {
        LoadBackgroundImage(0, 0, WriteFile(c.file).c_str());
        EXPECT_TRUE(BackgroundUntouched()) << c.what;
    }
}

// Neither the start picture nor an info page waits on a FIFO. The start picture may be a link the
// user made; an info page is never read through one.
TEST_F(PictureFileTest, AFifoLoadsNothingAndALinkIsFollowedUnlessRefused) {
    // An empty file named for the FIFO check. The helper's result must be true and the background
    // unchanged.
    const std::string fifo = WriteFile({});
    EXPECT_TRUE(testsupport::ReturnsBesideAFifo(fifo, [&] { LoadBackgroundImage(0, 0, fifo.c_str()); }));
    EXPECT_TRUE(BackgroundUntouched()) << "FIFO";

    const std::string link = WriteFile({});
    // The name is freed and then reused as a link to a 1 x 1 picture of value 15.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(WriteFile(Picture(1, 1, {0x81, 0x0F})), link);
    // With Links::Refuse the link is not followed, so the background stays at the marker.
    LoadBackgroundImage(0, 0, link.c_str(), Links::Refuse);
    EXPECT_TRUE(BackgroundUntouched()) << "link refused";
    LoadBackgroundImage(0, 0, link.c_str());
    EXPECT_EQ(Background(0, 0), 15) << "link followed";
}

TEST_F(PictureFileTest, PacketsFillRowsAsTheyCome) {
    const struct {
        const char* what;
        std::uint16_t width;
        Bytes packets;
        Bytes firstRow;  // pixels of row 0 from column 0 on; the rest stays untouched
    } cases[] = {
        {"literals then a run", 3, {0x02, 5, 6, 0x81, 7}, {5, 6, 7}},
        {"a run past the width stays on its row", 2, {0x84, 0x0F}, {15, 15, 15, 15}},
        {"a zero run takes its value byte", 3, {0x80, 9, 0x83, 4}, {4, 4, 4}},
        {"an empty literal packet", 3, {0x00, 0x83, 4}, {4, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(BackgroundBuffer, Untouched, FrameBufferSize);
        Bytes packets = c.packets;
        // The second row is one run of the full width with value 0x21. This shows where the loader
        // starts reading after the first row.
        packets.insert(packets.end(), {static_cast<std::uint8_t>(0x80 | c.width), 0x21});  // the second row
        LoadBackgroundImage(0, 0, WriteFile(Picture(c.width, 2, packets)).c_str());
        for (unsigned x = 0; x < c.firstRow.size(); ++x) EXPECT_EQ(Background(x, 0), c.firstRow[x]) << "column " << x;
        // The pixel just past what the first row wrote must be untouched, so no packet wrote
        // further than expected.
        EXPECT_EQ(Background(static_cast<unsigned>(c.firstRow.size()), 0), Untouched);
        for (unsigned x = 0; x < c.width; ++x)
            EXPECT_EQ(Background(x, 1), 0x21) << "the second row starts with the next packet";
        EXPECT_EQ(Background(c.width, 1), Untouched);
    }
}

TEST_F(PictureFileTest, PictureIsPlacedAtItsCornerAndClippedToTheScreen) {
    // A 3 x 3 picture placed two columns and two rows before the right and bottom edges. Only its
    // top-left 2 x 2 may be written, and none of it may wrap.
    LoadBackgroundImage(478, 270, WriteFile(Picture(3, 3, {0x83, 1, 0x83, 2, 0x83, 3})).c_str());
    EXPECT_EQ(Background(478, 270), 1);
    EXPECT_EQ(Background(479, 270), 1);
    EXPECT_EQ(Background(478, 271), 2);
    EXPECT_EQ(Background(479, 271), 2);
    EXPECT_EQ(Background(0, 271), Untouched) << "column 480 must not wrap to the next row";
    EXPECT_EQ(Background(0, 0), Untouched) << "row 272 must not wrap to the top";
}

TEST_F(PictureFileTest, TruncatedFileStopsWhereItsDataEnds) {
    const struct {
        const char* what;
        Bytes packets;
        Bytes secondRow;  // what of row 1 was written before the data ended
    } cases[] = {
        {"between packets", {0x84, 1, 0x82, 2}, {2, 2}},
        {"inside a literal packet", {0x84, 1, 0x04, 7, 8}, {7, 8}},
        {"after a run's control byte", {0x84, 1, 0x01, 6, 0x83}, {6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(BackgroundBuffer, Untouched, FrameBufferSize);
        // Four wide and three high, but the packets end in row 1. Row 0 is whole, row 1 is partial
        // and row 2 is untouched.
        LoadBackgroundImage(0, 0, WriteFile(Picture(4, 3, c.packets)).c_str());
        for (unsigned x = 0; x < 4; ++x) EXPECT_EQ(Background(x, 0), 1);
        for (unsigned x = 0; x < 4; ++x)
            EXPECT_EQ(Background(x, 1), x < c.secondRow.size() ? c.secondRow[x] : Untouched) << "column " << x;
        for (unsigned x = 0; x < 4; ++x) EXPECT_EQ(Background(x, 2), Untouched);
    }
}

// A file of many 128-byte blocks whose packets straddle the block ends, among them a run whose value
// byte is the first byte of the second block.
TEST_F(PictureFileTest, PacketsCrossingBlockEndsDecodeWhole) {
    constexpr std::uint16_t Width = 250;
    constexpr std::uint16_t Height = 6;
    // Gives a different value at most places, so a pixel taken from the wrong place in the file
    // shows up.
    const auto pixel = [](unsigned x, unsigned y) { return static_cast<std::uint8_t>(x * 7 + y * 31 + 1); };
    std::vector<std::uint8_t> expected(Width * Height);
    Bytes packets;
    for (unsigned y = 0; y < Height; ++y) {
        unsigned x = 0;
        // A literal packet of count pixels, recorded in both the file and the expected image.
        const auto literal = [&](unsigned count) {
            packets.push_back(static_cast<std::uint8_t>(count));
            for (unsigned n = 0; n < count; ++n, ++x) packets.push_back(expected[x + Width * y] = pixel(x, y));
        };
        // A run of count pixels: a control byte with the high bit set, then one value byte.
        const auto run = [&](unsigned count) {
            const std::uint8_t value = pixel(x, y);
            packets.insert(packets.end(), {static_cast<std::uint8_t>(0x80 | count), value});
            for (unsigned n = 0; n < count; ++n, ++x) expected[x + Width * y] = value;
        };
        // After four header bytes, a control byte at offset 4 and 122 literal bytes at offsets 5
        // to 126, the run's control byte lands at offset 127. Its value byte is then at 128. Each
        // later row's literal is one shorter, so the block ends fall at other places.
        literal(122 - y);  // row 0: the run's control byte lands on file offset 127
        run(60);
        // The rest of the row as one literal, 250 - 182 = 68 pixels in row 0.
        literal(Width - x);
    }
    const Bytes file = Picture(Width, Height, packets);
    // Checks the layout the comment above describes, so a change to the packet sizes cannot
    // quietly drop the block-edge case.
    ASSERT_EQ(file[127], 0x80 | 60);
    // More than six 128-byte blocks, so the packets cross many block ends.
    ASSERT_GT(file.size(), 6u * 128u);

    LoadBackgroundImage(0, 0, WriteFile(file).c_str());
    for (unsigned y = 0; y < Height; ++y)
        for (unsigned x = 0; x < Width; ++x) ASSERT_EQ(Background(x, y), expected[x + Width * y]) << x << ", " << y;
    EXPECT_EQ(Background(Width, 0), Untouched);
    EXPECT_EQ(Background(0, Height), Untouched);
}

// A picture of the project's card: a whole picture of the screen's size, every row complete, that
// the loader decodes into the background as the packets say.
void ExpectWholeScreenPicture(const std::string& path) {
    // Reads the whole file into memory so the walk sees exactly the bytes the loader reads.
    std::ifstream in(path, std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const PacketWalk walk = WalkPackets(file.data(), file.size());
    ASSERT_EQ(walk.fault, "");
    ASSERT_EQ(walk.width, ScreenWidth);
    ASSERT_EQ(walk.height, ScreenHeight);
    LoadBackgroundImage(0, 0, path.c_str());
    // A full-screen walk yields ScreenWidth x ScreenHeight pixels, so the whole background is
    // compared in a single call.
    ASSERT_EQ(0, std::memcmp(BackgroundBuffer, walk.pixels.data(), FrameBufferSize));
}

// The start picture covers the whole screen and leaves the corners of the bottom rows black for the
// registration, serial number and version that the start screen writes there.
TEST_F(PictureFileTest, StartPictureCoversTheScreen) {
    // The helper's failures are fatal only inside the helper itself. Wrapping the call stops this
    // test too, before the corners are checked.
    ASSERT_NO_FATAL_FAILURE(ExpectWholeScreenPicture(VEXLOR_SOURCE_DIR "/SDCARD/SPLASH.RLP"));
    // Samples several columns, from the left edge to the right edge, in every row from 235 to the
    // bottom.
    for (unsigned y = 235; y < ScreenHeight; ++y)
        for (unsigned x : {0u, 100u, 160u, 320u, 400u, 479u})
            EXPECT_EQ(Background(x, y), ColourBlack) << x << ", " << y;

    RestoreBackground();
    testsupport::SaveScreen("start_picture");
}

TEST_F(PictureFileTest, SampleInfoPageCoversTheScreen) {
    ExpectWholeScreenPicture(VEXLOR_SOURCE_DIR "/SDCARD/INFOPAGE/VSPEEDS.RLP");
}

}  // namespace
