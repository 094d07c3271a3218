// Magneto check displays: the RPM changes since the check began, their places, and the crosses.
#include <climits>

#include "display/gauges/magneto_check.h"
#include "display/text.h"
#include "tests/unit/gauge_test_support.h"

using namespace testsupport;
using namespace gaugetest;

namespace {

// Adds nothing to GaugeTest; the separate name groups the magneto cases in the test output.
class MagnetoCheckTest : public GaugeTest {};

}  // namespace

TEST_F(MagnetoCheckTest, SingleRpmShowsTheChangeSinceTheCheckBegan) {
    struct Case {
        std::int32_t now, atStart;
        const char* text;
    };
    for (const Case c : {Case{2500, 2500, "0"}, Case{2425, 2500, "-75"}, Case{2550, 2500, "50"},
                         Case{INT32_MIN, INT32_MAX, "-4294967295"}}) {
        Rpm1 = c.now;
        Rpm1AtMagCheck = c.atStart;
        DrawStringRecorder recorder;
        DrawMagCheck(80, 100);
        // DrawMagCheck makes exactly four calls in this order: title, change, "ENGINE", "RPM";
        // index 1 is always the change.
        ASSERT_EQ(recorder.Calls().size(), 4u);
        const DrawnText& change = recorder.Calls()[1];
        EXPECT_EQ(change.text, c.text);
        EXPECT_EQ(change.x, 80);
        // The change is centred on x at y − 30 in size 16; the title is at y − 60, and the two
        // labels are at y + 10 and y + 25.
        EXPECT_EQ(change.y, 70);
        EXPECT_EQ(change.size, 16);
        EXPECT_EQ(change.align, AlignCentre);
        EXPECT_EQ(change.colour, ColourWhite);
    }

    DrawStringRecorder recorder;
    DrawMagCheck(80, 100);
    const auto& calls = recorder.Calls();
    EXPECT_EQ(calls[0].text, "MAG CHECK");
    EXPECT_EQ(calls[0].y, 40);
    EXPECT_EQ(calls[0].size, 9);
    EXPECT_EQ(calls[2].text, "ENGINE");
    EXPECT_EQ(calls[2].y, 110);
    EXPECT_EQ(calls[2].colour, ColourSilver);
    EXPECT_EQ(calls[3].text, "RPM");
    EXPECT_EQ(calls[3].y, 125);
    EXPECT_EQ(CountPixels(ColourRed), 0);  // no limits, no boxes
}

TEST_F(MagnetoCheckTest, BothRpmsOneRowEach) {
    Rpm1 = 2400;
    Rpm1AtMagCheck = 2500;
    Rpm2 = 610;
    Rpm2AtMagCheck = 600;
    DrawStringRecorder recorder;
    // DrawMagnetoCheck draws one row for each RPM: a centred title, then for each row a label at x
    // − 15 and its change at x + 60.
    DrawMagnetoCheck(80, 100);
    struct Expected {
        const char* text;
        std::uint16_t x, y;
        std::uint8_t size, align, colour;
    };
    const Expected expected[] = {
        {"*** MAGNETO CHECK ***", 155, 105, 9, AlignCentre, ColourWhite},
        {"ENGINE", 65, 143, 8, AlignLeft, ColourSilver},
        {"-100", 140, 135, 16, AlignLeft, ColourWhite},
        {"ROTOR ", 65, 178, 8, AlignLeft, ColourSilver},
        {"10", 140, 170, 16, AlignLeft, ColourWhite},
    };
    ASSERT_EQ(recorder.Calls().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const DrawnText& call = recorder.Calls()[i];
        EXPECT_EQ(call.text, expected[i].text);
        EXPECT_EQ(call.x, expected[i].x) << call.text;
        EXPECT_EQ(call.y, expected[i].y) << call.text;
        EXPECT_EQ(call.size, expected[i].size) << call.text;
        EXPECT_EQ(call.align, expected[i].align) << call.text;
        EXPECT_EQ(call.colour, expected[i].colour) << call.text;
    }
}

TEST_F(MagnetoCheckTest, CrossesFollowEachRowsSource) {
    struct Case {
        std::uint8_t ecuType, sensorOk, ecuOk;
        bool row1, row2;
    };
    // Under EcuType 0 both rows follow the sensor link; under EcuType 2 the first row follows the
    // ECU link and the second the sensor link.
    for (const Case c : {Case{0, 0, 1, true, true}, Case{0, 1, 0, false, false}, Case{2, 1, 0, true, false},
                         Case{2, 0, 1, false, true}}) {
        AllocateFrameBuffer();
        SettingsRecord.EcuSettings.EcuType = c.ecuType;
        SensorLinkOk = c.sensorOk;
        EcuLinkOk = c.ecuOk;
        DrawMagnetoCheck(80, 100);
        EXPECT_EQ(PixelAt(65, 140) == ColourRed, c.row1) << int{c.ecuType};
        EXPECT_EQ(PixelAt(220, 160) == ColourRed, c.row1) << int{c.ecuType};
        EXPECT_EQ(PixelAt(65, 175) == ColourRed, c.row2) << int{c.ecuType};
        EXPECT_EQ(PixelAt(220, 195) == ColourRed, c.row2) << int{c.ecuType};

        AllocateFrameBuffer();
        // The single-RPM display's cross follows the same rule as the first row of
        // DrawMagnetoCheck.
        DrawMagCheck(80, 100);
        EXPECT_EQ(PixelAt(30, 40) == ColourRed, c.row1) << int{c.ecuType};
        EXPECT_EQ(PixelAt(130, 140) == ColourRed, c.row1) << int{c.ecuType};
    }
}

TEST_F(MagnetoCheckTest, Pictures) {
    Rpm1 = 2425;
    Rpm1AtMagCheck = 2500;
    Rpm2 = 590;
    Rpm2AtMagCheck = 600;
    DrawMagCheck(80, 100);
    DrawMagnetoCheck(260, 100);
    SaveScreen("gauges_magneto_check");
    // The picture is saved for a person to judge; the one check only confirms something was drawn.
    EXPECT_GT(CountPixels(ColourWhite), 0);
}
