// The ROTAX ECU pages: every fault bit's name on its page and line, 15 to a page with the scroll bar,
// the status word's texts, the data source (relayed words or the chosen lane) and the lost-data cross.
#include <string>
#include <vector>

#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/inputs.h"
#include "display/screens/ecu_pages.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/support/unit_test_support.h"

using namespace testsupport;

namespace {

// Each test starts from factory defaults with the ROTAX type and RotaxDataOk set, so the pages
// draw without the lost-data cross until a test clears the flag.
class EcuPagesTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        LoadFactoryDefaults();
        SettingsRecord.EcuSettings.EcuType = EcuRotax;
        RotaxDataOk = 1;
    }

    // Words 0 and 1 are the A and B sensor words, and words 2 and 3 the A and B device words. Even
    // words print as lane A and odd words as lane B.
    static void SetFaultWords(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3) {
        SensorUnitData.RotaxSensorStatusA = w0;
        SensorUnitData.RotaxSensorStatusB = w1;
        SensorUnitData.RotaxDeviceStatusA = w2;
        SensorUnitData.RotaxDeviceStatusB = w3;
    }

    // The rows of the fault list on the page shown: (y, text), titles left out.
    static std::vector<std::pair<int, std::string>> FaultRows() {
        // The recorder captures each string drawn while the page is drawn. Only calls at x = 50
        // are kept, since that is where the list rows go.
        DrawStringRecorder texts;
        DrawRotaxEcuFaultsPage();
        std::vector<std::pair<int, std::string>> rows;
        for (const DrawnText& t : texts.Calls())
            if (t.x == 50) rows.emplace_back(t.y, t.text);
        return rows;
    }

    // The scroll bar counts as shown if any white lies on column 470 between rows 45 and 245.
    // Crossed requires red both at the centre and at (50,50).
    static bool ScrollBarShown() { return CountPixels(ColourWhite, {470, 45, 470, 245}) > 0; }
    static bool Crossed() { return PixelAt(240, 135) == ColourRed && PixelAt(50, 50) == ColourRed; }
};

}  // namespace

TEST_F(EcuPagesTest, EveryFaultBitIsNamedOnTheFirstLineWithItsLane) {
    // All 128 single-bit cases are checked: each has to give one row at y = 26 and one page.
    for (unsigned word = 0; word < 4; ++word)
        for (unsigned bit = 0; bit < 32; ++bit) {
            std::uint32_t words[4] = {};
            words[word] = 1u << bit;
            SetFaultWords(words[0], words[1], words[2], words[3]);
            const auto rows = FaultRows();
            ASSERT_EQ(rows.size(), 1u) << word << "/" << bit;
            // Word 0 uses entries 0 to 31 and word 1 uses 32 to 63. Words 2 and 3 both use 64 to
            // 95, so word 3 bit 5 is entry 69 with a B prefix.
            const unsigned entry = word == 0 ? bit : word == 1 ? 32 + bit : 64 + bit;
            EXPECT_EQ(rows[0].first, 26);
            EXPECT_EQ(rows[0].second, std::string(word % 2 == 0 ? "A: " : "B: ") + RotaxFaultNames[entry]);
            EXPECT_EQ(EcuFaultPageCount, 1);
        }
    // A few names as the engine's documentation gives them.
    EXPECT_STREQ(RotaxFaultNames[5], "KNOCK SENSOR");
    EXPECT_STREQ(RotaxFaultNames[17], "ENGINE AMBIENT PRESSURE");
    EXPECT_STREQ(RotaxFaultNames[49], "OIL PRESSURE");
    EXPECT_STREQ(RotaxFaultNames[66], "WESTGATE PCV");
    EXPECT_STREQ(RotaxFaultNames[83], "NO DATA RECEIVED FROM OPPOSITE LANE");
    EXPECT_STREQ(RotaxFaultNames[95], "INTERNAL FLASH");
}

TEST_F(EcuPagesTest, FaultsAreListedInWordAndBitOrder) {
    // Bit 5 of word 0 is entry 5, and bit 5 of word 2 is entry 69. Rows are 15 pixels apart, so
    // they sit at 26 and 41.
    SetFaultWords(1u << 5, 0, 1u << 5, 0);
    EXPECT_EQ(FaultRows(), (std::vector<std::pair<int, std::string>>{{26, "A: KNOCK SENSOR"},
                                                                      {41, "A: EGT INJECTOR CYLINDER 3"}}));
    SetFaultWords(0, 0, 1u << 31, 1u << 31);  // words 2 and 3 share their names
    EXPECT_EQ(FaultRows(), (std::vector<std::pair<int, std::string>>{{26, "A: INTERNAL FLASH"},
                                                                      {41, "B: INTERNAL FLASH"}}));
}

TEST_F(EcuPagesTest, FifteenFaultsToAPageWithAScrollBar) {
    // 0xFFFF sets bits 0 to 15, which is 16 faults. Page 0 holds 15 rows from y 26 to 26 + 14*15 =
    // 236, and page 1 holds bit 15 alone.
    SetFaultWords(0xFFFFu, 0, 0, 0);  // 16 faults: two pages
    auto rows = FaultRows();
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front().first, 26);
    EXPECT_EQ(rows.back().first, 26 + 14 * 15);
    EXPECT_EQ(EcuFaultPageCount, 2);
    EXPECT_TRUE(ScrollBarShown());
    AllocateFrameBuffer();
    EcuFaultPage = 1;
    rows = FaultRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::pair<int, std::string>{26, "A: EGT CYLINDER 1"}));  // bit 15, the 16th fault

    // All 128 bits give 8 full pages of 15 and 8 rows on page index 8. Drawing with the page set
    // to 9 pulls EcuFaultPage back to 8.
    SetFaultWords(~0u, ~0u, ~0u, ~0u);  // 128 faults: nine pages, eight on the last
    EcuFaultPage = 8;
    EXPECT_EQ(FaultRows().size(), 8u);
    EXPECT_EQ(EcuFaultPageCount, 9);
    EcuFaultPage = 9;  // past the last page: the last one is shown
    EXPECT_EQ(FaultRows().size(), 8u);
    EXPECT_EQ(EcuFaultPage, 8);
    // Pages 10 and above report no entry, even their first one at 15 times the page number, so at
    // most 150 entries, on pages 0 to 9, can be placed.
    for (std::uint8_t page : {10, 200, 255}) {  // only pages 0 to 9 show faults
        EcuFaultPage = page;
        EXPECT_EQ(IsFaultOnPage(static_cast<std::uint16_t>(15 * page)), 0) << int{page};
    }
    // EcuFaultPage is set to 9 without drawing, so it is not pulled back. Page 9 holds entries 135
    // to 149.
    EcuFaultPage = 9;
    EXPECT_EQ(IsFaultOnPage(134), 0);
    EXPECT_EQ(IsFaultOnPage(135), 1);
    EXPECT_EQ(IsFaultOnPage(149), 1);
    EXPECT_EQ(IsFaultOnPage(150), 0);
}

// Faults that clear while a later page is shown leave that page past the end of the list: the page
// shown moves back to the last one, so the remaining faults stay in view with the scroll bar's thumb on
// its track, and an empty list says "NO FAULTS".
TEST_F(EcuPagesTest, APageLeftPastTheEndByClearedFaultsShowsTheLastPage) {
    // Word 0 with every bit set gives 32 faults: 15, 15 and 2. When the list drops to 20 faults,
    // page 2 is past the end, and the draw shows page 1 with bits 15 to 19.
    SetFaultWords(~0u, 0, 0, 0);  // 32 faults: three pages
    EcuFaultPage = 2;
    EXPECT_EQ(FaultRows().size(), 2u);

    SetFaultWords(0xFFFFFu, 0, 0, 0);  // 20 faults: two pages
    AllocateFrameBuffer();
    auto rows = FaultRows();
    EXPECT_EQ(EcuFaultPage, 1);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (std::pair<int, std::string>{26, "A: EGT CYLINDER 1"}));
    EXPECT_EQ(CountPixels(ColourWhite, {465, 246, 475, 271}), 0);  // the thumb ends on the track
    EXPECT_GT(CountPixels(ColourWhite, {465, 145, 475, 245}), 0);

    // Once every fault clears, the page returns to 0.
    SetFaultWords(0, 0, 0, 0);
    DrawStringRecorder texts;
    DrawRotaxEcuFaultsPage();
    EXPECT_EQ(EcuFaultPage, 0);
    EXPECT_NE(texts.Find("NO FAULTS"), nullptr);
}

// Without faults the list is one page. NO FAULTS is drawn at (240,100) in size 16, and the title
// is still shown.
TEST_F(EcuPagesTest, NoFaultsIsOnePageWithoutScrollBar) {
    DrawStringRecorder texts;
    DrawRotaxEcuFaultsPage();
    const DrawnText* none = texts.Find("NO FAULTS");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->x, 240);
    EXPECT_EQ(none->y, 100);
    EXPECT_EQ(none->size, 16);
    EXPECT_EQ(EcuFaultPageCount, 1);
    EXPECT_FALSE(ScrollBarShown());
    EXPECT_NE(texts.Find("ROTAX ECU FAULTS"), nullptr);
}

TEST_F(EcuPagesTest, StatusWordTexts) {
    // Rows at x = 50 from y = 115 down are the texts decoded from the status word.
    const auto statusRows = [] {
        DrawStringRecorder texts;
        DrawRotaxEcuStatusPage();
        std::vector<std::string> rows;
        for (const DrawnText& t : texts.Calls())
            if (t.x == 50 && t.y >= 115) rows.push_back(t.text);
        return rows;
    };
    // A zero status word still gives a text for each flag and field, except engine speed status,
    // which draws no row for 0.
    EXPECT_EQ(statusRows(), (std::vector<std::string>{
                                "LANE IS NOT IN CONTROL OF GENERATOR", "POWER MODE", "LANE IS COMMANDING GENERATOR B",
                                "WARNING LAMP OFF", "OVERBOOST RELIEF CLOSED", "WASTEGATE TEST 1 NOT COMPLETED",
                                "WASTEGATE TEST 2 NOT COMPLETED", "KNOCK NORMAL", "KNOCK PROTECTION DISABLED"}));
    // The lamp field in bits 4 and 5 holds 1, the knock field in bits 8 and 9 holds 3, and the
    // engine speed field from bit 20 holds 4. The other bits are single flags.
    SensorUnitData.RotaxEngineStatus = 0x1u | 0x2u | 0x4u | 0x8u | (1u << 4) | 0x40u | 0x80u | (3u << 8) |
                                       (1u << 11) | (4u << 20);
    EXPECT_EQ(statusRows(), (std::vector<std::string>{
                                "LANE IS IN CONTROL OF GENERATOR", "ECONOMY MODE", "LANE IS COMMANDING GENERATOR A",
                                "WARNING LAMP FLASHING", "ENGINE SPEED STATUS: FULL SYNC", "OVERBOOST RELIEF OPEN",
                                "WASTEGATE TEST 1 COMPLETED", "WASTEGATE TEST 2 COMPLETED", "KNOCK FAILSAFE",
                                "KNOCK PROTECTION ENABLED"}));
    struct Field {
        std::uint32_t status;
        const char* text;  // nullptr: the field's row stays empty
        int y;
    };
    // Lamp value 2 reads ON and 3 draws nothing. Engine speed values 1 to 4 have texts, while 5
    // and 15 draw nothing. Knock values 1 and 2 read RETARDED and MAX TIME. Each field has its own
    // row: 160, 175 or 235.
    for (const Field f : {Field{2u << 4, "WARNING LAMP ON", 160}, Field{3u << 4, nullptr, 160},
                          Field{1u << 20, "ENGINE SPEED STATUS: STALL", 175},
                          Field{2u << 20, "ENGINE SPEED STATUS: WAITING FOR GAP", 175},
                          Field{3u << 20, "ENGINE SPEED STATUS: HALF SYNC", 175}, Field{5u << 20, nullptr, 175},
                          Field{15u << 20, nullptr, 175}, Field{1u << 8, "KNOCK TIMING RETARDED", 235},
                          Field{2u << 8, "KNOCK MAX TIME", 235}}) {
        SensorUnitData.RotaxEngineStatus = f.status;
        DrawStringRecorder texts;
        DrawRotaxEcuStatusPage();
        const DrawnText* row = nullptr;
        // The last string drawn at the field's y is kept, and a missing string leaves row null.
        for (const DrawnText& t : texts.Calls())
            if (t.y == f.y) row = &t;
        if (f.text == nullptr)
            EXPECT_EQ(row, nullptr) << f.status;
        else
            EXPECT_EQ(row != nullptr ? row->text : "", f.text);
    }
}

TEST_F(EcuPagesTest, HoursPressureAndLanesFromTheRelayOrTheChosenLane) {
    // Lane flags of 2 give lane A NO and lane B YES in every case, whichever source supplies the
    // other values.
    SensorUnitData.RotaxLaneFlags = 2;
    SensorUnitData.RotaxEngineHours = 123.456;
    SensorUnitData.RotaxEcuHours = 7.5;
    SensorUnitData.RotaxAmbientPressure = 1013;
    RotaxLaneA.LaneEngineHours = 11.0;
    RotaxLaneA.LaneAmbientPressure = 990;
    RotaxLaneA.LaneFaultWords[0] = 1u << 5;
    RotaxLaneB.LaneEngineHours = 22.0;
    RotaxLaneB.LaneAmbientPressure = 995;
    RotaxLaneB.LaneFaultWords[1] = 1u << 17;
    struct Case {
        std::uint8_t connection, lane;
        const char* hours;
        const char* pressure;
        const char* fault;
    };
    // Connection 0 reads the relayed SensorUnitData values, and 123.456 prints as 123.46.
    // Connection 1 reads the lane chosen in EcuLane. In lane B, fault word 1 bit 17 is entry 32 +
    // 17 = 49.
    for (const Case c : {Case{0, 1, "ENGINE HRS: 123.46", "ENGINE AMBIENT PRESSURE: 1013hPa", "NO FAULTS"},
                         Case{1, 0, "ENGINE HRS: 11.00", "ENGINE AMBIENT PRESSURE: 990hPa", "A: KNOCK SENSOR"},
                         Case{1, 1, "ENGINE HRS: 22.00", "ENGINE AMBIENT PRESSURE: 995hPa", "B: OIL PRESSURE"},
                         // A lane the setup never stores reads lane A, as the main page's throttle does.
                         Case{1, 7, "ENGINE HRS: 11.00", "ENGINE AMBIENT PRESSURE: 990hPa", "A: KNOCK SENSOR"}}) {
        SettingsRecord.EcuSettings.EcuConnection = c.connection;
        SettingsRecord.EcuSettings.EcuLane = c.lane;
        DrawStringRecorder texts;
        DrawRotaxEcuStatusPage();
        DrawRotaxEcuFaultsPage();
        EXPECT_NE(texts.Find(c.hours), nullptr) << c.hours;
        EXPECT_NE(texts.Find(c.pressure), nullptr) << c.pressure;
        EXPECT_NE(texts.Find(c.fault), nullptr) << c.fault;
        EXPECT_NE(texts.Find("LANE A DATA: NO"), nullptr);
        EXPECT_NE(texts.Find("LANE B DATA: YES"), nullptr);
    }
}

TEST_F(EcuPagesTest, BothPagesAreCrossedWhileRotaxDataIsLost) {
    // Each page starts on a cleared buffer and is first drawn with data. The second draw goes over
    // it after RotaxDataOk is cleared, and it has to add the cross.
    for (const auto page : {DrawRotaxEcuStatusPage, DrawRotaxEcuFaultsPage}) {
        AllocateFrameBuffer();
        RotaxDataOk = 1;
        page();
        EXPECT_FALSE(Crossed());
        RotaxDataOk = 0;
        page();
        EXPECT_TRUE(Crossed());
    }
}

TEST_F(EcuPagesTest, PicturesOfBothPagesWithFaults) {
    SensorUnitData.RotaxLaneFlags = 3;
    SensorUnitData.RotaxEngineHours = 412.37;
    SensorUnitData.RotaxEcuHours = 398.02;
    SensorUnitData.RotaxAmbientPressure = 1009;
    SensorUnitData.RotaxEngineStatus = 0x1u | (1u << 4) | (4u << 20) | 0x80u | (1u << 11);
    // % binds tighter than <<, so 1u << 48 % 32 is 1u << 16. Bits 16 and 17 of word 1 are entries
    // 48 and 49. 0xF00000 sets bits 20 to 23 of word 3.
    SetFaultWords((1u << 5) | (1u << 12) | (1u << 16), (1u << 48 % 32) | (1u << 49 % 32), (1u << 2) | (1u << 27),
                  (1u << 5) | (1u << 14) | 0xF00000u);
    DrawRotaxEcuStatusPage();
    SaveScreen("ecu_rotax_status");
    AllocateFrameBuffer();
    DrawRotaxEcuFaultsPage();
    SaveScreen("ecu_rotax_faults");
}
