// The list scroll bar and the value formatters.
#include <limits>
#include <string>

#include "display/draw.h"
#include "display/scroll_bar.h"
#include "display/settings.h"
#include "display/value_format.h"
#include "tests/support/unit_test_support.h"

using namespace testsupport;

namespace {

// First and last row of the thumb (column 465 is part of the thumb only); -1 when there is none.
std::pair<int, int> ThumbRows() {
    // Only the extreme white rows are kept, so a gap inside the thumb would go unnoticed; column
    // 465 is read because the track at column 470 is white on every row it covers.
    int first = -1, last = -1;
    for (int y = 0; y < ScreenHeight; ++y)
        if (PixelAt(465, static_cast<std::uint16_t>(y)) == ColourWhite) {
            if (first < 0) first = y;
            last = y;
        }
    return {first, last};
}

class ScrollBarTest : public FrameTest {};

}  // namespace

TEST_F(ScrollBarTest, ThumbMovesByItsHeightAlongTheTrack) {
    struct Case {
        std::uint16_t cursor, count;
        int top, bottom;
    };
    // The track runs from row 45 to row 245, so each of count items gets about 200/count rows and
    // the thumb's bottom row is the next item's top. For example, with 4 of 7, 200/7 ≈ 28.6, the
    // top is 45 + 114 = 159 and the bottom is 187. With 199 of 200 the thumb shrinks to rows 244
    // and 245.
    for (const Case& c : {Case{0, 2, 45, 145}, Case{1, 2, 145, 245}, Case{4, 7, 159, 187}, Case{0, 1, 45, 245},
                          Case{199, 200, 244, 245}}) {
        // Each case starts from a fresh, black frame buffer, so white left by the previous case
        // cannot be counted.
        AllocateFrameBuffer();
        DrawScrollBar(c.cursor, c.count);
        EXPECT_EQ(ThumbRows(), std::make_pair(c.top, c.bottom)) << c.cursor << " of " << c.count;
        // Rows 45 to 245 inclusive are 201 pixels, and the thumb never blanks any part of the
        // track.
        EXPECT_EQ(CountPixels(ColourWhite, {470, 45, 470, 245}), 201);  // the track is always whole
    }
}

TEST_F(ScrollBarTest, TooManyRowsOrNoneLeaveTheTrackAlone) {
    // With 250 rows and with 0 rows, no thumb is drawn. A total of 201 white pixels on the whole
    // screen means only the track was drawn.
    for (std::uint16_t count : {250, 0}) {
        AllocateFrameBuffer();
        DrawScrollBar(3, count);
        EXPECT_EQ(ThumbRows(), std::make_pair(-1, -1)) << count;
        EXPECT_EQ(CountPixels(ColourWhite), 201) << count;
    }
}

TEST(ValueFormat, DecimalValuesShowTheRequestedDecimals) {
    struct Case {
        std::int32_t value;
        std::uint8_t decimals;
        const char* text;
    };
    // The cases expect three decimals to print like two, and a magnitude below one to keep its
    // sign and leading zero. INT32_MIN must print its full magnitude.
    for (const Case& c : {Case{1234, 2, "12.34"}, Case{1234, 3, "12.34"}, Case{1234, 0, "1234"}, Case{1234, 1, "123.4"},
                          Case{-5, 1, "-0.5"}, Case{-3, 2, "-0.03"}, Case{INT32_MIN, 2, "-21474836.48"}}) {
        char out[ValueTextSize];
        FormatDecimalValue(out, c.value, c.decimals);
        EXPECT_STREQ(out, c.text) << c.value << " with " << int{c.decimals};
    }
}

TEST(ValueFormat, MapValuesFollowTheMapUnit) {
    struct Case {
        std::uint8_t unit;
        std::int16_t value;
        const char* text;
    };
    // Unit 0 prints whole numbers, while units 1 and 7 both print tenths, including the leading
    // zero and sign of -0.3.
    for (const Case& c : {Case{0, 295, "295"}, Case{1, 295, "29.5"}, Case{1, -3, "-0.3"}, Case{0, -32768, "-32768"},
                          Case{7, 1013, "101.3"}}) {
        // The formatter reads the unit from the global settings record, so each case sets it
        // first, and the last unit stays set after the loop.
        SettingsRecord.MapSettings.Unit = c.unit;
        char out[ValueTextSize];
        FormatMapValue(out, c.value);
        EXPECT_STREQ(out, c.text) << "unit " << int{c.unit} << " value " << c.value;
    }
}

TEST(ValueFormat, AnglesRoundToWholeMinutesBeforeTheyAreSplit) {
    struct Case {
        double degrees;
        int whole, minutes;
        bool negative;
    };
    // Rounding happens on total minutes before the split. For 3.999, 239.94 min rounds to 240,
    // giving 4° 0'. For 3.9916, 239.496 rounds to 239, giving 3° 59'. For -0.004, the value rounds
    // to 0' but stays negative. Values of ±1e300 come out as 360° 0' with their sign.
    const Case cases[] = {
        {-3.5, 3, 30, true},      {3.999, 4, 0, false},     {3.9916, 3, 59, false}, {-0.004, 0, 0, true},
        {12.25, 12, 15, false},   {-179.9999, 180, 0, true}, {0.0, 0, 0, false},     {1e300, 360, 0, false},
        {-1e300, 360, 0, true},
    };
    for (const Case& c : cases) {
        const DegreesMinutes split = SplitWholeMinutes(c.degrees);
        EXPECT_EQ(split.degrees, c.whole) << c.degrees;
        EXPECT_EQ(split.minutes, c.minutes) << c.degrees;
        EXPECT_EQ(split.negative, c.negative) << c.degrees;
    }
    const DegreesMinutes nan = SplitWholeMinutes(std::numeric_limits<double>::quiet_NaN());
    // For NaN, the only requirement is that degrees and minutes together come to zero minutes.
    EXPECT_EQ(nan.degrees * 60 + nan.minutes, 0);
}
