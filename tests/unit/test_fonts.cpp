// The seven font blocks against the widths, heights and code ranges the screens are laid out by,
// and against the block format that DrawString reads.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "display/text.h"
#include "tests/unit/font_block.h"

namespace {

using testsupport::FontBlock;

// The expected figures for one font block. The widths are in pixels, and unusedByte is the
// expected value of header byte 6.
struct FontTable {
    std::uint8_t size;
    const FontBlock& block;
    std::uint16_t first, last;
    std::uint8_t unusedByte, height;
    std::uint8_t space, digit, one, capitalA, capitalM, capitalW, narrowest, widest;
    std::uint8_t cell;  // width of the line-drawing pieces; 0 where the font has none
};

// Sizes 8 and 10 cover codes 0..255 and carry line-drawing pieces. The other sizes cover 32..127,
// have no pieces, and so have cell 0.
const FontTable Fonts[] = {
    // size block first last unused height space digit "1" "A" "M" "W" narrowest widest cell
    {6, testsupport::Font6Block, 32, 127, 44, 14, 3, 6, 6, 8, 10, 10, 3, 11, 0},
    {8, testsupport::Font8Block, 0, 255, 0, 16, 4, 8, 7, 9, 11, 13, 3, 14, 10},
    {9, testsupport::Font9Block, 32, 127, 62, 19, 4, 9, 9, 11, 13, 15, 4, 16, 0},
    {10, testsupport::Font10Block, 0, 255, 0, 21, 5, 11, 11, 13, 17, 17, 4, 21, 14},
    {12, testsupport::Font12Block, 32, 127, 67, 24, 6, 12, 12, 15, 17, 21, 5, 21, 0},
    {16, testsupport::Font16Block, 32, 127, 64, 33, 8, 16, 16, 19, 25, 27, 7, 27, 0},
    {20, testsupport::Font20Block, 32, 127, 68, 41, 10, 19, 19, 23, 29, 33, 8, 34, 0},
};

class EveryFont : public ::testing::TestWithParam<FontTable> {};

// Names each instance by its size, for example Size6.
std::string FontName(const ::testing::TestParamInfo<FontTable>& info) {
    return "Size" + std::to_string(info.param.size);
}

TEST_P(EveryFont, HeaderHoldsRangeHeightAndUnusedByte) {
    const FontTable& f = GetParam();
    // The eight header bytes must be present before any of them is read.
    ASSERT_GE(f.block.size, 8u);
    EXPECT_EQ(f.block.Byte(0), 0);
    EXPECT_EQ(f.block.Byte(1), 0);
    EXPECT_EQ(f.block.First(), f.first);
    EXPECT_EQ(f.block.Last(), f.last);
    EXPECT_EQ(f.block.Byte(6), f.unusedByte);
    EXPECT_EQ(f.block.Height(), f.height);
}

TEST_P(EveryFont, BitmapsFollowTheRecordsInCodeOrderAndFillTheBlock) {
    const FontTable& f = GetParam();
    // Bitmaps start after the 8-byte header and a 4-byte record per glyph. For 96 glyphs the first
    // bitmap sits at 8 + 4 * 96 = 392. Each later glyph starts where the one before ends, and the
    // last one ends exactly at the block size.
    std::size_t expected = 8 + 4 * std::size_t{f.block.Glyphs()};
    for (unsigned code = f.first; code <= f.last; ++code) {
        ASSERT_EQ(f.block.Offset(code), expected) << "code " << code;
        expected += f.block.BitmapBytes(code);
    }
    EXPECT_EQ(expected, f.block.size);
}

TEST_P(EveryFont, PaddingBitsPastTheWidthAreClear) {
    const FontTable& f = GetParam();
    for (unsigned code = f.first; code <= f.last; ++code)
        for (unsigned y = 0; y < f.height; ++y)
            for (unsigned x = f.block.Width(code); x < 8 * f.block.BytesPerRow(code); ++x)
                ASSERT_FALSE(f.block.Pixel(code, x, y)) << "code " << code << " row " << y << " column " << x;
}

TEST_P(EveryFont, FixedWidthsOfSpaceDigitsAndCapitals) {
    const FontTable& f = GetParam();
    EXPECT_EQ(f.block.Width(' '), f.space);
    // The digit '1' is checked on its own: in font 8 it is 7 wide while the other digits are 8.
    EXPECT_EQ(f.block.Width('1'), f.one);
    for (const unsigned digit : {'0', '2', '3', '4', '5', '6', '7', '8', '9'})
        EXPECT_EQ(f.block.Width(digit), f.digit) << static_cast<char>(digit);
    EXPECT_EQ(f.block.Width('A'), f.capitalA);
    EXPECT_EQ(f.block.Width('M'), f.capitalM);
    EXPECT_EQ(f.block.Width('W'), f.capitalW);
}

TEST_P(EveryFont, NarrowestAndWidestGlyph) {
    const FontTable& f = GetParam();
    // Starts at 255, above any one-byte width, so the first glyph always sets it.
    unsigned narrowest = 255;
    unsigned widest = 0;
    for (unsigned code = f.first; code <= f.last; ++code) {
        narrowest = std::min<unsigned>(narrowest, f.block.Width(code));
        widest = std::max<unsigned>(widest, f.block.Width(code));
    }
    EXPECT_EQ(narrowest, f.narrowest);
    EXPECT_EQ(widest, f.widest);
}

TEST_P(EveryFont, SizeArgumentSelectsTheBlock) {
    const FontTable& f = GetParam();
    // SelectFont returns the data pointer of the block for that size.
    EXPECT_EQ(SelectFont(f.size), f.block.data);
}

TEST_P(EveryFont, PrintableCharactersHaveInk) {
    const FontTable& f = GetParam();
    // Every printable ASCII glyph from '!' to '~' draws at least one pixel, and the space draws
    // none.
    for (unsigned code = '!'; code <= '~'; ++code) EXPECT_FALSE(f.block.Blank(code)) << static_cast<char>(code);
    EXPECT_TRUE(f.block.Blank(' '));
}

// Bottom row of the ink, or -1 for a blank glyph.
int BottomInkRow(const FontBlock& block, unsigned code) {
    // Scans rows from the bottom up and returns the first row holding any set pixel.
    for (int y = block.Height() - 1; y >= 0; --y)
        for (unsigned x = 0; x < block.Width(code); ++x)
            if (block.Pixel(code, x, static_cast<unsigned>(y))) return y;
    return -1;
}

TEST_P(EveryFont, DigitsAndCapitalsStandOnOneBaseline) {
    const FontTable& f = GetParam();
    const int baseline = BottomInkRow(f.block, 'H');
    // H's bottom must lie below the middle and above the last row, so 'g' and 'p' can reach lower.
    EXPECT_GT(baseline, f.height / 2);
    EXPECT_LT(baseline, f.height - 1) << "no room left for descenders";
    for (const char c : std::string("0123456789ABCDEFHIKLMNPRTUVWXZ"))
        EXPECT_EQ(BottomInkRow(f.block, static_cast<unsigned char>(c)), baseline) << c;
    EXPECT_GT(BottomInkRow(f.block, 'g'), baseline);
    EXPECT_GT(BottomInkRow(f.block, 'p'), baseline);
}

INSTANTIATE_TEST_SUITE_P(Fonts, EveryFont, ::testing::ValuesIn(Fonts), FontName);

TEST(Fonts, OtherSizeArgumentsSelectTheDefaultFont) {
    // Any size outside the seven falls back to Font8.
    for (const std::uint8_t size : {0, 1, 7, 11, 14, 255}) EXPECT_EQ(SelectFont(size), Font8) << int{size};
}

// The two 256-glyph fonts.
class FullFont : public ::testing::TestWithParam<FontTable> {};

TEST_P(FullFont, LineDrawingPiecesAreOneCellWide) {
    const FontTable& f = GetParam();
    for (unsigned code = 1; code <= 27; ++code) {
        // Codes 1..27 other than 9, 10 and 13 are line-drawing pieces, all exactly one cell wide:
        // 10 in font 8 and 14 in font 10.
        if (code == 9 || code == 10 || code == 13) continue;
        EXPECT_EQ(f.block.Width(code), f.cell) << "code " << code;
        EXPECT_FALSE(f.block.Blank(code)) << "code " << code;
    }
}

TEST_P(FullFont, ControlAndUndefinedCodesAreBlank) {
    const FontTable& f = GetParam();
    // Control codes and the undefined codes are blank and as wide as a space.
    for (const unsigned code : {0, 9, 10, 13, 28, 29, 30, 31, 129, 141, 143, 144, 157}) {
        EXPECT_TRUE(f.block.Blank(code)) << "code " << code;
        EXPECT_EQ(f.block.Width(code), f.space) << "code " << code;
    }
}

TEST_P(FullFont, Windows1252LettersAndSignsHaveInk) {
    const FontTable& f = GetParam();
    for (unsigned code = 128; code <= 255; ++code) {
        const bool undefined = code == 129 || code == 141 || code == 143 || code == 144 || code == 157;
        // Every other code from 128 up must draw ink.
        if (undefined || code == 0xA0) continue;  // 0xA0 is the no-break space
        EXPECT_FALSE(f.block.Blank(code)) << "code " << code;
    }
}

// Where along an axis a glyph's ink is heaviest: the arrow heads.
struct InkProfile {
    // Zero defaults stand for a glyph with no ink.
    unsigned heaviestRow = 0, heaviestColumn = 0;
};

InkProfile Profile(const FontBlock& block, unsigned code) {
    unsigned best = 0;
    InkProfile profile;
    for (unsigned y = 0; y < block.Height(); ++y) {
        unsigned count = 0;
        for (unsigned x = 0; x < block.Width(code); ++x) count += block.Pixel(code, x, y);
        // The strict > keeps the first row on a tie.
        if (count > best) best = count, profile.heaviestRow = y;
    }
    best = 0;
    for (unsigned x = 0; x < block.Width(code); ++x) {
        unsigned count = 0;
        for (unsigned y = 0; y < block.Height(); ++y) count += block.Pixel(code, x, y);
        // As with rows, ties keep the leftmost column.
        if (count > best) best = count, profile.heaviestColumn = x;
    }
    return profile;
}

TEST_P(FullFont, ArrowsPointTheirWay) {
    const FontTable& f = GetParam();
    const unsigned middleRow = f.height / 2u;
    // The middle column comes from the cell width: 5 for font 8 and 7 for font 10.
    const unsigned middleColumn = f.cell / 2u;
    // Codes 24 to 27 are the up, down, right and left arrows. Each one's heaviest row or column
    // lies on the side it points to.
    EXPECT_LT(Profile(f.block, 24).heaviestRow, middleRow) << "arrow up";
    EXPECT_GT(Profile(f.block, 25).heaviestRow, middleRow) << "arrow down";
    EXPECT_GT(Profile(f.block, 26).heaviestColumn, middleColumn) << "arrow right";
    EXPECT_LT(Profile(f.block, 27).heaviestColumn, middleColumn) << "arrow left";
}

// Only the two 256-glyph fonts, sizes 8 and 10, have line-drawing pieces and arrows.
INSTANTIATE_TEST_SUITE_P(Fonts, FullFont, ::testing::Values(Fonts[1], Fonts[3]), FontName);

}  // namespace
