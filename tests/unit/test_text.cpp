// DrawString: placement by alignment, the TextStartX/TextEndX it leaves, the pixels it writes and
// clipping at the screen's edge. Also saves specimen screens of every font for a person to look at.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "display/draw.h"
#include "display/text.h"
#include "tests/support/unit_test_support.h"
#include "tests/unit/font_block.h"

namespace {

using testsupport::CountPixels;
using testsupport::FontBlock;
using testsupport::PixelAt;
using testsupport::Rect;

// Each test draws through the frame that testsupport::FrameTest supplies, then reads back pixels
// and the TextStartX and TextEndX globals that DrawString leaves behind.
class DrawStringTest : public testsupport::FrameTest {};

// Checks that the glyph of `code` stands at (x, y) pixel for pixel, in the given colour over the
// given background, except for columns off the screen.
void ExpectGlyphAt(const FontBlock& font, unsigned char code, std::uint16_t x, std::uint16_t y, std::uint8_t colour,
                   std::uint8_t background = ColourBlack) {
    // Rows run over the font's height and columns over the width of this code, so glyphs of
    // different widths are each checked across their own width.
    for (unsigned r = 0; r < font.Height(); ++r)
        for (unsigned c = 0; c < font.Width(code); ++c) {
            // Columns at or past ScreenWidth are skipped, so a glyph that runs off the right edge
            // can still have its visible part checked.
            if (x + c >= ScreenWidth) continue;
            // A set bit must show the text colour and an unset bit must still show the background,
            // so this checks both the ink and the pixels left untouched.
            const std::uint8_t expected = font.Pixel(code, c, r) ? colour : background;
            // ASSERT stops at the first wrong pixel, and the message names the code, column and
            // row.
            ASSERT_EQ(PixelAt(static_cast<std::uint16_t>(x + c), static_cast<std::uint16_t>(y + r)), expected)
                << "code " << int{code} << " column " << c << " row " << r;
        }
}

// Counts the set bits of one glyph, so a test can compare it with the ink on screen and show that
// nothing extra was drawn.
int InkPixels(const FontBlock& font, unsigned char code) {
    int count = 0;
    for (unsigned r = 0; r < font.Height(); ++r)
        for (unsigned c = 0; c < font.Width(code); ++c) count += font.Pixel(code, c, r);
    return count;
}

// "0" has an advance of 9 in size 8: centring on 100 gives 100 - 9/2 = 96 as the start and 96 + 9
// = 105 as the end.
TEST_F(DrawStringTest, ZeroCentredInTheDefaultFont) {
    DrawString(100, 50, "0", 8, AlignCentre, ColourWhite);
    EXPECT_EQ(TextStartX, 96);
    EXPECT_EQ(TextEndX, 105);
    ExpectGlyphAt(testsupport::Font8Block, '0', 96, 50, ColourWhite);
    // The box covers columns 96..103 and rows 50..65; its ink must equal the glyph's set bits, and
    // the whole screen must hold no more than that.
    const int inside = CountPixels(ColourWhite, Rect{96, 50, 103, 65});
    EXPECT_EQ(inside, InkPixels(testsupport::Font8Block, '0'));
    EXPECT_EQ(CountPixels(ColourWhite), inside) << "ink outside the glyph's columns";
}

// Right alignment ends at x: "1" and "2" advance 10 each, so 200 - 20 = 180, and the second glyph
// starts at 190.
TEST_F(DrawStringTest, RightAlignedEndsAtX) {
    DrawString(200, 10, "12", 9, AlignRight, ColourYellow);
    EXPECT_EQ(TextStartX, 180);
    EXPECT_EQ(TextEndX, 200);
    ExpectGlyphAt(testsupport::Font9Block, '1', 180, 10, ColourYellow);
    ExpectGlyphAt(testsupport::Font9Block, '2', 190, 10, ColourYellow);
}

// Left alignment starts at x: 'A' advances 16 and 'M' 18, so 'M' stands at 7 + 16 = 23.
TEST_F(DrawStringTest, LeftAlignedStartsAtX) {
    DrawString(7, 30, "AM", 12, AlignLeft, ColourRed);
    EXPECT_EQ(TextStartX, 7);
    EXPECT_EQ(TextEndX, 7 + 16 + 18);
    ExpectGlyphAt(testsupport::Font12Block, 'A', 7, 30, ColourRed);
    ExpectGlyphAt(testsupport::Font12Block, 'M', 23, 30, ColourRed);
}

// Alignment code 7 is none of the three named ones and is centred: "W" in size 20 advances 34, so
// it starts at 240 - 34/2.
TEST_F(DrawStringTest, AnyOtherAlignmentCentres) {
    DrawString(240, 0, "W", 20, 7, ColourWhite);
    EXPECT_EQ(TextStartX, 240 - 17);
    EXPECT_EQ(TextEndX, 240 - 17 + 34);
}

// Five spaces in size 6 advance 20 in total, 4 each, and write no pixel.
TEST_F(DrawStringTest, SpacesMoveTheEndButDrawNothing) {
    DrawString(50, 50, "     ", 6, AlignLeft, ColourWhite);
    EXPECT_EQ(CountPixels(ColourWhite), 0);
    EXPECT_EQ(TextEndX - TextStartX, 20);
}

// Empty text under each of the three alignments leaves both the start and the end on x.
TEST_F(DrawStringTest, EmptyTextDrawsNothingAndLeavesStartAndEndAtX) {
    for (const std::uint8_t align : {AlignCentre, AlignLeft, AlignRight}) {
        DrawString(123, 40, "", 8, align, ColourWhite);
        EXPECT_EQ(TextStartX, 123);
        EXPECT_EQ(TextEndX, 123);
    }
    EXPECT_EQ(CountPixels(ColourWhite), 0);
}

TEST_F(DrawStringTest, OnlySetBitsAreWrittenTheBackgroundShowsThrough) {
    // A blue screen makes unset glyph bits show up as blue rather than black.
    FillBox(0, 0, 479, 271, ColourBlue);
    DrawString(10, 100, "8", 16, AlignLeft, ColourWhite);
    ExpectGlyphAt(testsupport::Font16Block, '8', 10, 100, ColourWhite, ColourBlue);
    EXPECT_EQ(CountPixels(ColourWhite), InkPixels(testsupport::Font16Block, '8'));
}

TEST_F(DrawStringTest, GlyphPastTheRightEdgeIsClippedAndTheRestDrawn) {
    // "WW" at 440 in size 20: the first W covers 440..472, the second starts at 474 and runs off.
    DrawString(440, 100, "WW", 20, AlignLeft, ColourWhite);
    // The end counts both full advances of 34, even though the second W is clipped.
    EXPECT_EQ(TextEndX, 440 + 2 * 34);
    ExpectGlyphAt(testsupport::Font20Block, 'W', 440, 100, ColourWhite);
    ExpectGlyphAt(testsupport::Font20Block, 'W', 474, 100, ColourWhite);
    // Columns 474..479 must still hold some of the second W's ink.
    EXPECT_GT(CountPixels(ColourWhite, Rect{474, 100, 479, 140}), 0);
    // Rows 100..271 left of 440 must stay empty, which catches columns past x = 479 being wrapped
    // back to the left edge.
    EXPECT_EQ(CountPixels(ColourWhite, Rect{0, 100, 439, 271}), 0) << "clipped columns wrapped onto the screen";
}

TEST_F(DrawStringTest, StartLeftOfTheScreenWrapsAt16Bits) {
    // Centred on x = 5, "88" in size 8 starts at 65532: the first glyph's columns 0..3 lie left of the
    // screen, its columns 4..7 wrap round to 0..3, and the second glyph starts at 5.
    DrawString(5, 20, "88", 8, AlignCentre, ColourWhite);
    // 5 - 18/2 = -4 is held as 65532 in 16 bits, and 65532 + 18 wraps to 14.
    EXPECT_EQ(TextStartX, 65532);
    EXPECT_EQ(TextEndX, 14);
    const FontBlock& font = testsupport::Font8Block;
    // Only the ink of columns 4..7 of the first glyph reaches the screen, at x = 0..3.
    int visible = 0;
    for (unsigned r = 0; r < font.Height(); ++r)
        for (unsigned c = 4; c < font.Width('8'); ++c) visible += font.Pixel('8', c, r);
    EXPECT_EQ(CountPixels(ColourWhite, Rect{0, 20, 3, 35}), visible);
    // The second '8' must stand whole at x = 5.
    ExpectGlyphAt(font, '8', 5, 20, ColourWhite);
}

TEST_F(DrawStringTest, CharacterOutsideTheFontDrawsNothingAndTakesNoRoom) {
    DrawString(100, 100, "A", 6, AlignLeft, ColourWhite);
    // The end and the ink of a plain "A" serve as the reference for the run with extra codes.
    const std::uint16_t plainEnd = TextEndX;
    const int plainInk = CountPixels(ColourWhite);
    // The frame buffer is set up again, so the second count starts from the same state as the
    // first.
    testsupport::AllocateFrameBuffer();
    // The literal is split so that 'A' is not read as a further hex digit of \x01; codes 0x01,
    // 0xB0 and 0x80 must add neither ink nor advance in size 6.
    DrawString(100, 100, "\x01" "A\xB0\x80", 6, AlignLeft, ColourWhite);
    EXPECT_EQ(TextEndX, plainEnd);
    EXPECT_EQ(CountPixels(ColourWhite), plainInk);
    ExpectGlyphAt(testsupport::Font6Block, 'A', 100, 100, ColourWhite);
}

TEST_F(DrawStringTest, DegreeSignInTheDefaultFont) {
    // The split keeps 'C', a hex digit, out of the \xB0 escape.
    DrawString(60, 60, "20\xB0" "C", 8, AlignLeft, ColourWhite);
    const FontBlock& font = testsupport::Font8Block;
    // "2" and "0" advance 9 each in size 8, so the degree sign stands at 60 + 18 = 78.
    const std::uint16_t degreeX = static_cast<std::uint16_t>(60 + 2 * 9);
    ExpectGlyphAt(font, 0xB0, degreeX, 60, ColourWhite);
    const int ink = CountPixels(ColourWhite, Rect{degreeX, 60, static_cast<std::uint16_t>(degreeX + font.Width(0xB0) - 1), 75});
    EXPECT_GT(ink, 0);
    // Rows 68..75 of the sign's columns must be empty, while rows 60..75 hold some ink.
    EXPECT_EQ(CountPixels(ColourWhite, Rect{degreeX, 68, static_cast<std::uint16_t>(degreeX + font.Width(0xB0) - 1), 75}), 0)
        << "the degree sign stands high";
    // Each advance is the glyph's width plus one column, which matches the digits' 9 for a width
    // of 8.
    EXPECT_EQ(TextEndX, 60 + 2 * 9 + font.Width(0xB0) + 1 + font.Width('C') + 1);
}

TEST_F(DrawStringTest, MeasureStringAgreesWithTheDrawnAdvance) {
    for (const std::uint8_t size : {6, 8, 9, 10, 12, 16, 20}) {
        DrawString(0, 0, "Oil 12.5 \xB0" "F", size, AlignLeft, ColourWhite);
        // MeasureString must give the same advance that drawing leaves, in each of the seven
        // sizes.
        EXPECT_EQ(MeasureString("Oil 12.5 \xB0" "F", size), TextEndX - TextStartX) << int{size};
    }
}

TEST_F(DrawStringTest, RecorderSeesTheCallAndItsResult) {
    // The recorder captures DrawString calls while it exists, so Find can return the text, size,
    // colour and resulting start and end of a call.
    testsupport::DrawStringRecorder recorder;
    DrawString(100, 10, "0", 8, AlignCentre, ColourSilver);
    const testsupport::DrawnText* call = recorder.Find("0");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->size, 8);
    EXPECT_EQ(call->colour, ColourSilver);
    EXPECT_EQ(call->startX, 96);
    EXPECT_EQ(call->endX, 105);
}

// Lays a run of characters out in lines across the screen from the top row down.
void DrawFlowing(const std::string& characters, std::uint8_t size, std::uint16_t top, std::uint8_t colour) {
    // Lines are stepped by byte 7 of the font block plus one.
    const std::uint16_t lineHeight = static_cast<std::uint16_t>(SelectFont(size)[7] + 1);
    std::string line;
    std::uint16_t y = top;
    for (const char c : characters) {
        // A line is broken before the character that would make it wider than ScreenWidth - 8;
        // with the left margin of 4, at least 4 columns stay free on the right.
        if (MeasureString((line + c).c_str(), size) > ScreenWidth - 8) {
            DrawString(4, y, line.c_str(), size, AlignLeft, colour);
            line.clear();
            y = static_cast<std::uint16_t>(y + lineHeight);
        }
        line += c;
    }
    // Draws the last, partly filled line, which the loop never flushes.
    DrawString(4, y, line.c_str(), size, AlignLeft, colour);
}

std::string Codes(unsigned first, unsigned last) {
    std::string codes;
    for (unsigned code = first; code <= last; ++code)
        if (code != 0) codes += static_cast<char>(code);
    return codes;
}

TEST_F(DrawStringTest, SpecimenScreens) {
    struct Line {
        std::uint8_t size;
        const char* text;
    };
    const Line lines[] = {
        {6, "Size 6: 0123456789 AMW Hobbs 1234.5 h"},
        {8, "Size 8: 0123456789 AMW EGT 1375\xB0" "F Fuel Flow"},
        {9, "Size 9: 0123456789 AMW Volts 13.8"},
        {10, "Size 10: 0123456789 AMW N 45\xB0" "12.345'"},
        {12, "Size 12: 0123456789 AMW MAP"},
        {16, "Size 16: 0123 AMW RPM"},
        {20, "Size 20: 2450 AMW"},
    };
    std::uint16_t y = 2;
    for (const Line& line : lines) {
        DrawString(4, y, line.text, line.size, AlignLeft, ColourWhite);
        // Each specimen line must end inside the screen.
        EXPECT_LT(TextEndX, ScreenWidth) << line.text;
        y = static_cast<std::uint16_t>(y + SelectFont(line.size)[7] + 4);
    }
    testsupport::SaveScreen("fonts_specimen");

    for (const std::uint8_t size : {6, 8, 9, 10, 12, 16, 20}) {
        testsupport::AllocateFrameBuffer();
        // When byte 4 of the font block is 255, codes 1..255 are flowed; otherwise only 32..127.
        const bool full = SelectFont(size)[4] == 255;
        DrawFlowing(full ? Codes(1, 255) : Codes(32, 127), size, 2, ColourWhite);
        EXPECT_GT(CountPixels(ColourWhite), 0);
        // One screen is saved per size for a person to look at.
        testsupport::SaveScreen("fonts_glyphs_" + std::to_string(size));
    }
}

}  // namespace
