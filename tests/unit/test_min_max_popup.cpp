// The MIN/MAX popup: which lines show under which settings, their labels, values and columns, RESET and
// EXIT, reached through the main page's quick menu.
#include <cstdint>
#include <string>
#include <vector>

#include "display/draw.h"
#include "display/inputs.h"
#include "display/menus/menu_framework.h"
#include "display/menus/min_max_popup.h"
#include "display/menus/quick_menus.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

// One popup row as read back from the drawn texts: the silver label, the value drawn after it, and
// the label's position. The defaulted == lets whole rows be compared in one EXPECT_EQ.
struct Line {
    std::string label, value;
    std::uint16_t x, y;
    bool operator==(const Line&) const = default;
};

// Each test starts from the factory record, with the OAT line switched off by SetUp. The expected
// label lists therefore leave OAT out unless a test turns it back on.
class MinMaxTest : public ::testing::Test {
protected:
    // With OAT off, BAT is followed directly by ENGINE RPM. OatLineMovesTheLaterLinesDown depends
    // on this to measure the shift.
    void SetUp() override { SettingsRecord.OatSettings.On = 0; }

    // Opens the popup from the quick menu and draws it.
    void Open() {
        // A failed ASSERT_EQ here returns only from Open. The calling test still runs its own
        // checks afterwards.
        ChooseQuickMenuRow(unit, "MIN/MAX");
        ASSERT_EQ(PopupMenuHandler, MinMaxPopup);
    }

    // The popup's lines: silver labels with the white value 135 to their right.
    std::vector<Line> Lines() const {
        // Rows are found by shape, not by name. A silver ListFont text counts as a label only if
        // the very next text in draw order starts 135 to its right. For example, a label at x 30
        // pairs with a value at x 165. This relies on each value being drawn straight after its
        // label.
        std::vector<Line> lines;
        const auto& texts = unit.Texts();
        // The i + 1 bound keeps texts[i + 1] in range and yields no rows when nothing was drawn.
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i].colour == ColourSilver && texts[i].size == ListFont && texts[i + 1].x == texts[i].x + 135)
                lines.push_back({texts[i].text, texts[i + 1].text, texts[i].x, texts[i].y});
        return lines;
    }
    // Labels in draw order, which is also the popup's top-to-bottom, column-by-column order.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const Line& l : Lines()) labels.push_back(l.label);
        return labels;
    }
    const Line* Find(const std::string& label) const {
        // The returned pointer points into this static vector, which every call refills. It stays
        // valid only until the next Find, so callers read ->y or ->value straight away.
        static std::vector<Line> lines;
        lines = Lines();
        for (const Line& l : lines)
            if (l.label == label) return &l;
        return nullptr;
    }

    // Records what each frame draws; Lines reads its Texts.
    UnitDriver unit;
};

}  // namespace

TEST_F(MinMaxTest, TheLinesOfTheChannelsInUseInTheirOrder) {
    // Factory inputs: oil temperature, oil pressure, a pressure and a generic input; RPM 2 off; OAT
    // switched off here, MAP off, no GPS fix; fuel pressure and AMPS shown; two EGT and two CHT.
    Open();
    const std::vector<std::string> expected{
        "BAT  (V):",  "ENGINE RPM:",  "OILT (\xB0" "C):", "OILP (bar):",   "AUX  (bar):",    "GEN  (%  ):",
        "FUEL P (psi):", "AMPS (A):", "EGT 1 (\xB0" "C):", "EGT 2 (\xB0" "C):", "CHT 1 (\xB0" "C):", "CHT 2 (\xB0" "C):"};
    EXPECT_EQ(Labels(), expected);
    const std::vector<Line> lines = Lines();
    // Rows start at y 40 and step 15, so the fourth row (i = 3) sits at y 85. Every row checked
    // here is in the first column at x 30.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].x, 30);
        EXPECT_EQ(lines[i].y, 40 + 15 * i);
    }
    char volts[32];
    // Volts are kept in tenths: a minimum of 120 and a maximum of 145 read "12.0/14.5".
    std::snprintf(volts, sizeof volts, "%.1f/%.1f", MinMaxRecords.VoltsMin * 0.1, MinMaxRecords.VoltsMax * 0.1);
    EXPECT_EQ(lines[0].value, volts);
    ASSERT_NE(unit.Find("MIN/MAX"), nullptr);
    // The popup's title is drawn in red, and the popup opens with a 10-second count.
    EXPECT_EQ(unit.Find("MIN/MAX")->colour, ColourRed);
    EXPECT_EQ(PopupMenuSeconds, 10);
    SaveScreen("popup_min_max");
}

TEST_F(MinMaxTest, OatLineMovesTheLaterLinesDown) {
    Open();
    // Measured with OAT off, so the comparison below isolates the one inserted row.
    const std::uint16_t ampsWithoutOat = Find("AMPS (A):")->y;
    // The setting and records are changed with the popup already open. A single frame is enough to
    // redraw it, without reopening.
    SettingsRecord.OatSettings.On = 1;
    MinMaxRecords.OatMin = -7;
    MinMaxRecords.OatMax = 31;
    unit.Frame();
    ASSERT_NE(Find("OAT (\xB0" "C):"), nullptr);
    EXPECT_EQ(Find("OAT (\xB0" "C):")->value, "-7/31");
    // y 55 = 40 + 15, the second row, straight after BAT.
    EXPECT_EQ(Find("OAT (\xB0" "C):")->y, 55);
    // Every row after OAT moves down by one row step of 15.
    EXPECT_EQ(Find("AMPS (A):")->y, ampsWithoutOat + 15);
}

TEST_F(MinMaxTest, GroundSpeedIsLabelledWithTheGpsSpeedUnitAndShownOnlyWithAFix) {
    SettingsRecord.FuelSettings.FuelUnit = 0;     // LITRE/SM: the fuel unit's speed would say mph
    SettingsRecord.GpsSettings.SpeedUnit = 2;     // but the ground speed is recorded in knots
    MinMaxRecords.GroundSpeedMax = 123;
    Open();
    // A recorded maximum alone does not bring the line up while there is no fix.
    EXPECT_EQ(Find("GPS GS (kts):"), nullptr);
    GpsFixValid = 1;
    unit.Frame();
    ASSERT_NE(Find("GPS GS (kts):"), nullptr);
    // The ground speed line shows only the maximum, not a min/max pair.
    EXPECT_EQ(Find("GPS GS (kts):")->value, "123");
    // The fixture does not reset GpsFixValid, so the test clears it itself.
    GpsFixValid = 0;
}

TEST_F(MinMaxTest, AnalogInputsShowByTheirTypes) {
    TSettingsRecord& s = SettingsRecord;
    s.AnalogInputTypes[0] = InputPressure;  // input 1 shows only a temperature
    s.AnalogInputTypes[1] = InputTemperature;  // input 2 only a pressure
    s.AnalogInputTypes[2] = InputCurrent;
    s.AnalogInputTypes[3] = InputCurrent;
    s.AnalogGeneric[3].Decimals = 2;
    MinMaxRecords.AuxCurrentMin[2] = -3;
    MinMaxRecords.AuxCurrentMax[2] = 14;
    MinMaxRecords.AuxCurrentMin[3] = -1;
    MinMaxRecords.AuxCurrentMax[3] = 25;
    Open();
    const std::vector<std::string> expected{"BAT  (V):", "ENGINE RPM:", "CH3 (A):", "CH4 (A):", "FUEL P (psi):",
                                            "AMPS (A):", "EGT 1 (\xB0" "C):", "EGT 2 (\xB0" "C):",
                                            "CHT 1 (\xB0" "C):", "CHT 2 (\xB0" "C):"};
    // With inputs 1 and 2 given the opposite types, neither OILT, OILP, AUX nor GEN appears. The
    // two current inputs take their place after ENGINE RPM, labelled by channel number.
    EXPECT_EQ(Labels(), expected);
    EXPECT_EQ(Find("CH3 (A):")->value, "-3/14");
    EXPECT_EQ(Find("CH4 (A):")->value, "-1/25");

    s.AnalogInputTypes[3] = 9;  // any other type shows as generic
    // With Decimals 2 from above, the generic maximum 1234 reads "12.34".
    MinMaxRecords.AuxGenericMax[3] = 1234;
    // Setting unit 1 and putting the pressure type back on input 2 brings its line back, now
    // labelled in psi.
    s.AnalogPressure[1].Unit = 1;
    s.AnalogInputTypes[1] = InputPressure;
    MinMaxRecords.AuxPressureMax[1] = 45;
    unit.Frame();
    ASSERT_NE(Find("GEN  (%  ):"), nullptr);
    EXPECT_EQ(Find("GEN  (%  ):")->value, "12.34");
    EXPECT_EQ(Find("OILP (psi):")->value, "45") << "whole psi";
}

TEST_F(MinMaxTest, TwelveChannelsContinueInASecondColumn) {
    TSettingsRecord& s = SettingsRecord;
    // OAT, the RPM 2 percent mode, MAP, a GPS fix and six EGT and six CHT give 24 lines in all.
    s.OatSettings.On = 1;
    s.Rpm2Settings.Mode = RpmModePercent;
    s.MapSettings.On = 1;
    s.EgtSettings.Count = 6;
    s.ChtSettings.Count = 6;
    GpsFixValid = 1;
    Open();
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[12].label, "EGT 1 (\xB0" "C):");
    // The first column holds indices 0 to 12, thirteen rows from y 40 down to 40 + 15 × 12 = 220.
    EXPECT_EQ(std::make_pair(lines[12].x, lines[12].y), std::make_pair(std::uint16_t{30}, std::uint16_t{220}));
    EXPECT_EQ(lines[13].label, "EGT 2 (\xB0" "C):");
    // Index 13 starts the second column at x 270, back at y 40.
    EXPECT_EQ(std::make_pair(lines[13].x, lines[13].y), std::make_pair(std::uint16_t{270}, std::uint16_t{40}));
    EXPECT_EQ(lines[23].label, "CHT 6 (\xB0" "C):");
    // Index 23 is the eleventh row of the second column: 40 + 15 × 10 = 190.
    EXPECT_EQ(std::make_pair(lines[23].x, lines[23].y), std::make_pair(std::uint16_t{270}, std::uint16_t{190}));
    // In percent mode RPM 2 is labelled as rotor RPM. It comes third after BAT, OAT and ENGINE
    // RPM.
    EXPECT_EQ(lines[3].label, "ROTOR  RPM (%):");
    EXPECT_EQ(lines[4].label, "MAP (\"Hg):");
    SaveScreen("popup_min_max_full");

    s.EgtSettings.Count = 200;  // a loaded count reads no record past the twelve
    unit.Frame();
    EXPECT_EQ(Lines().size(), 24u);
    // Cleared here because the fixture leaves GpsFixValid as set.
    GpsFixValid = 0;
}

TEST_F(MinMaxTest, ResetTakesThePresentValuesAndExitClosesThePopup) {
    Open();
    // Extremes far from the live readings, so the reset can be seen to replace them.
    MinMaxRecords.VoltsMax = 999;
    MinMaxRecords.VoltsMin = 1;
    MinMaxRecords.TempMax[0] = 1500;
    MinMaxRecords.CurrentMax = 88;
    // Back is RESET: each minimum and maximum checked below takes the present reading.
    unit.Press(keys::Back);
    const std::uint16_t voltsAtReset = Volts;  // the volts filter may still move in the next frame
    EXPECT_EQ(MinMaxRecords.VoltsMax, Volts);
    EXPECT_EQ(MinMaxRecords.VoltsMin, Volts);
    EXPECT_EQ(MinMaxRecords.TempMax[0], TempChannel[0]);
    EXPECT_EQ(MinMaxRecords.CurrentMax, Current);
    EXPECT_EQ(PopupMenuSeconds, 10) << "stays open";
    unit.Frame();
    char volts[32];
    // After the reset the minimum and maximum are equal; 138 tenths reads "13.8/13.8".
    std::snprintf(volts, sizeof volts, "%.1f/%.1f", voltsAtReset * 0.1, voltsAtReset * 0.1);
    EXPECT_EQ(Find("BAT  (V):")->value, volts);

    // EXIT drops the count to zero. The next frame no longer draws the popup and leaves the
    // run-time screen showing.
    unit.Press(keys::Exit);
    EXPECT_EQ(PopupMenuSeconds, 0);
    unit.Frame();
    EXPECT_FALSE(unit.Drew("MIN/MAX"));
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
}
