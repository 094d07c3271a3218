// The run-time screen: page navigation with skipping of disabled pages, the key table, the order of
// page, alarm popup and popup menu within a frame, the info page and the card prompt.
#include <cstring>
#include <string>
#include <vector>

#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/inputs.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/support/unit_test_support.h"

using namespace testsupport;

namespace {

// Runs whole frames of the run-time screen through FrameTest, with a key pressed before a frame,
// and checks page selection, key handling, draw order within a frame, the info page and the card
// prompt. The pages are numbered 0 (main), 1 and 2 (with a ROTAX ECU), 3 (GPS) and 4 (info). Soft
// keys 5 and 1 search forward and backward from the current page for an enabled one. An active
// alarm takes the key before an open popup, and the popup is called after the alarms while
// PopupMenuSeconds is above 0. Every key tried leaves KeyEvent at 0.
class RunTimeScreenTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        LoadFactoryDefaults();
        CurrentScreen = RunTimeScreen;
        // Card present and mounted, so only the tests that clear these flags see the info page
        // without a card.
        SdCardPresent = 1;
        SdCardMounted = 1;
    }

    // One frame with the key pressed before it.
    void FrameWithKey(std::uint8_t key) {
        // An ASSERT inside a helper ends only the helper, so the calling test goes on after a
        // failed press.
        ASSERT_TRUE(PressKey(key));
        RunFrames(1);
    }

    void FillChecklist(std::uint8_t lines) {
        std::memset(ChecklistLines, 0, sizeof ChecklistLines);
        for (std::uint8_t i = 0; i < lines; ++i) {
            // Each line is its letter followed by " CHECK", so the checklist tests identify lines
            // by the first character drawn.
            ChecklistLines[i][0] = static_cast<char>('A' + i);  // each line known by its first letter
            std::strcpy(&ChecklistLines[i][1], " CHECK");
        }
        ChecklistLineCount = lines;
        // The viewer mode that the checklist tests below use.
        InfoViewerMode = 2;
    }
};

int popup_calls = 0;
std::uint8_t popup_saw_key = 0;
// Popup handler for the tests: it counts its calls, records the key it saw and consumes that key
// by clearing KeyEvent.
void RecordingPopup() {
    ++popup_calls;
    popup_saw_key = KeyEvent;
    KeyEvent = 0;
}

}  // namespace

TEST_F(RunTimeScreenTest, SoftKeysOneAndFiveStepThroughTheEnabledPages) {
    struct Case {
        std::uint8_t ecuType, gpsOn, page, key, expected;
    };
    // Each case is ECU type, GPS switch, starting page, key and expected page. For example, ECU 1
    // with GPS off, starting on page 4, key 1 skips the disabled GPS page 3 and lands on 2.
    const Case cases[] = {
        {0, 0, 0, 5, 4},  // no ECU, GPS off: straight to the info page
        {0, 0, 4, 5, 0},  // and round to the main page
        {1, 1, 0, 5, 1},  // a ROTAX unit brings its two pages
        {0, 1, 0, 5, 3},  // the GPS page without a ROTAX unit
        {1, 0, 2, 5, 4},
        {0, 0, 0, 1, 4},  // key 1 from the main page wraps to the info page
        {1, 1, 3, 1, 2},
        {0, 1, 3, 1, 0},
        {1, 0, 4, 1, 2},
        {0, 1, 4, 1, 3},
        {2, 0, 0, 5, 4},  // UL POWER has no pages of its own
    };
    for (const Case& c : cases) {
        SettingsRecord.EcuSettings.EcuType = c.ecuType;
        SettingsRecord.GpsSettings.GpsOn = c.gpsOn;
        RunTimePage = c.page;
        FrameWithKey(c.key);
        EXPECT_EQ(RunTimePage, c.expected) << "ECU " << int(c.ecuType) << " GPS " << int(c.gpsOn) << " page "
                                           << int(c.page) << " key " << int(c.key);
        EXPECT_EQ(KeyEvent, 0);
    }
}

TEST_F(RunTimeScreenTest, PageSearchIncludesTheCurrentPage) {
    SettingsRecord.EcuSettings.EcuType = 0;
    SettingsRecord.GpsSettings.GpsOn = 0;
    RunTimePage = 2;
    // Page 2 is disabled without an ECU, but the search still starts there, giving 4 forward and 0
    // backward.
    SelectNextPage();
    EXPECT_EQ(RunTimePage, 4);
    RunTimePage = 2;
    SelectPreviousPage();
    EXPECT_EQ(RunTimePage, 0);
    SettingsRecord.GpsSettings.GpsOn = 1;
    RunTimePage = 3;
    // With GPS on, page 3 is enabled, and because the search includes the current page,
    // SelectPreviousPage stays on it.
    SelectPreviousPage();
    EXPECT_EQ(RunTimePage, 3);
}

TEST_F(RunTimeScreenTest, ChangingPageResetsTheModesScansAndFaultList) {
    SettingsRecord.EgtSettings.Count = 4;
    const auto arm = [] {
        CruiseModeOn = 1;
        LeanModeOn = 1;
        EgtScanIndex = 3;
        ChtScanIndex = 9;
        EcuFaultPage = 2;
        EcuFaultPageCount = 3;
    };
    arm();
    FrameWithKey(KeySoft5);  // to a page other than the main page: the modes end
    EXPECT_NE(RunTimePage, PageMain);
    EXPECT_EQ(CruiseModeOn, 0);
    EXPECT_EQ(LeanModeOn, 0);
    EXPECT_EQ(EgtScanIndex, 0);
    EXPECT_EQ(ChtScanIndex, 4);  // the first CHT entry follows the EGTs
    EXPECT_EQ(EcuFaultPage, 0);
    EXPECT_EQ(EcuFaultPageCount, 0);

    // Landing on the main page keeps cruise and lean mode, while the scans and the fault page
    // reset on this page change as well.
    RunTimePage = PageInfo;
    arm();
    FrameWithKey(KeySoft5);  // back to the main page: the modes stay
    EXPECT_EQ(RunTimePage, PageMain);
    EXPECT_EQ(CruiseModeOn, 1);
    EXPECT_EQ(LeanModeOn, 1);
    EXPECT_EQ(EgtScanIndex, 0);
    EXPECT_EQ(ChtScanIndex, 4);
    EXPECT_EQ(EcuFaultPage, 0);
}

TEST_F(RunTimeScreenTest, SoftKeyTwoCyclesTheTemperatureViewOverTheGroupsInUse) {
    struct Case {
        std::uint8_t egt, cht, from, to;
    };
    // View 1 needs EGTs and view 2 needs CHTs. Key 2 moves to the next view whose group is in use
    // and wraps to 0, so with no EGTs it goes from 0 straight to 2.
    const Case cases[] = {
        {2, 2, 0, 1}, {2, 2, 1, 2}, {2, 2, 2, 0}, {0, 2, 0, 2}, {2, 0, 0, 1},
        {2, 0, 1, 0}, {0, 0, 0, 0}, {0, 2, 2, 0}, {12, 4, 1, 0},  // twelve EGTs leave no CHT channel
    };
    for (const Case& c : cases) {
        SettingsRecord.EgtSettings.Count = c.egt;
        SettingsRecord.ChtSettings.Count = c.cht;
        TempView = c.from;
        FrameWithKey(KeySoft2);
        EXPECT_EQ(TempView, c.to) << int(c.egt) << " EGT " << int(c.cht) << " CHT from " << int(c.from);
    }
    RunTimePage = PageInfo;
    TempView = 0;
    FrameWithKey(KeySoft2);  // only on the main page
    EXPECT_EQ(TempView, 0);
    EXPECT_EQ(RunTimePage, PageInfo);
}

TEST_F(RunTimeScreenTest, EveryKeyIsConsumedAndKeysThreeAndFourChangeNothing) {
    for (std::uint8_t page : {PageMain, PageInfo}) {
        // Relies on the key codes running without gaps from KeySoft1 to KeyKnobMinus.
        for (std::uint8_t key = KeySoft1; key <= KeyKnobMinus; ++key) {
            RunTimePage = page;
            FrameWithKey(key);
            EXPECT_EQ(KeyEvent, 0) << "key " << int(key) << " on page " << int(page);
        }
    }
    RunTimePage = PageMain;
    TempView = 0;
    for (std::uint8_t key : {KeySoft3, KeySoft4}) {
        FrameWithKey(key);
        EXPECT_EQ(RunTimePage, PageMain);
        EXPECT_EQ(TempView, 0);
    }
}

TEST_F(RunTimeScreenTest, TheKnobTurnsTheFaultPagesWithWrapAround) {
    SettingsRecord.EcuSettings.EcuType = 1;
    RunTimePage = PageEcuFaults;
    // All 32 bits of A plus the 8 of B give 40 faults, which fill three pages.
    SensorUnitData.RotaxSensorStatusA = 0xFFFFFFFFu;  // 40 faults: three pages
    SensorUnitData.RotaxSensorStatusB = 0xFFu;
    EcuFaultPage = 0;
    FrameWithKey(KeyKnobMinus);  // from the first page to the last
    EXPECT_EQ(EcuFaultPage, 2);
    FrameWithKey(KeyKnobPlus);  // from the last back to the first
    EXPECT_EQ(EcuFaultPage, 0);
    FrameWithKey(KeyKnobPlus);
    EXPECT_EQ(EcuFaultPage, 1);
    FrameWithKey(KeyKnobMinus);
    EXPECT_EQ(EcuFaultPage, 0);
    // With no faults there is a single page, so both knob directions land back on page 0.
    SensorUnitData.RotaxSensorStatusA = 0;  // no faults: one page, the knob stays on it
    SensorUnitData.RotaxSensorStatusB = 0;
    FrameWithKey(KeyKnobMinus);
    EXPECT_EQ(EcuFaultPage, 0);
    FrameWithKey(KeyKnobPlus);
    EXPECT_EQ(EcuFaultPage, 0);
}

TEST_F(RunTimeScreenTest, TheKnobMovesTheChecklistSelectionWithinTheList) {
    RunTimePage = PageInfo;
    FillChecklist(3);
    // With three lines the selection stops at 0 and at 2 instead of wrapping, and the knob leaves
    // the fault page alone on the info page.
    for (const auto& [key, expected] : std::vector<std::pair<std::uint8_t, int>>{
             {KeyKnobMinus, 0}, {KeyKnobPlus, 1}, {KeyKnobPlus, 2}, {KeyKnobPlus, 2}, {KeyKnobMinus, 1}}) {
        FrameWithKey(key);
        EXPECT_EQ(ChecklistSelectedLine, expected);
    }
    EXPECT_EQ(EcuFaultPage, 0);
}

TEST_F(RunTimeScreenTest, AKeyUnderAnAlarmPopupOnlyAcknowledgesTheAlarm) {
    // With the alarm unacknowledged, each key only sets the alarm's bit in AlarmAcknowledged, and
    // the page, view and popup stay as they were.
    AlarmActive = 1u << AlarmBitVolts;
    for (std::uint8_t key : {KeySoft5, KeySoft1, KeySoft2, KeyKnobPress}) {
        AlarmAcknowledged = 0;
        FrameWithKey(key);
        EXPECT_EQ(AlarmAcknowledged, 1u << AlarmBitVolts) << int(key);
        EXPECT_EQ(RunTimePage, PageMain) << int(key);
        EXPECT_EQ(TempView, 0) << int(key);
        EXPECT_EQ(PopupMenuSeconds, 0) << int(key);
    }
}

TEST_F(RunTimeScreenTest, AnOpenPopupIsDrawnAfterTheAlarmsAndTakesTheKey) {
    PopupMenuHandler = RecordingPopup;
    popup_calls = 0;
    RunFrames(1);
    EXPECT_EQ(popup_calls, 0);  // closed while its seconds are 0

    // With seconds above 0 and no alarm, the popup runs and takes the key before page handling, so
    // soft key 5 does not change page.
    PopupMenuSeconds = 3;
    FrameWithKey(KeySoft5);
    EXPECT_EQ(popup_calls, 1);
    EXPECT_EQ(popup_saw_key, KeySoft5);
    EXPECT_EQ(RunTimePage, PageMain);

    AlarmActive = 1u << AlarmBitOat;  // the alarm box takes the key first
    FrameWithKey(KeySoft5);
    // The popup is still called in that frame but sees KeyEvent already at 0.
    EXPECT_EQ(popup_calls, 2);
    EXPECT_EQ(popup_saw_key, 0);
    EXPECT_EQ(AlarmAcknowledged, 1u << AlarmBitOat);
}

TEST_F(RunTimeScreenTest, EveryPageRedrawsTheWholeFrame) {
    SettingsRecord.EcuSettings.EcuType = 1;
    for (std::uint8_t page = 0; page < RunTimePageCount; ++page) {
        // Byte 77 fills the buffer, and any pixel the page leaves undrawn keeps it and is counted.
        std::memset(FrameBuffer, 77, FrameBufferSize);
        RunTimePage = page;
        RunFrames(1);
        EXPECT_EQ(CountPixels(77), 0) << "page " << int(page);
    }
}

TEST_F(RunTimeScreenTest, SoftKeyFivePagesThroughAllFivePagesEachByItsComposer) {
    SettingsRecord.EcuSettings.EcuType = EcuRotax;
    SettingsRecord.GpsSettings.GpsOn = 1;
    // Starting from the main page, the fifth press lands back on the main page, which is
    // recognised by its FT: text.
    for (const char* title : {"ROTAX ECU STATUS", "ROTAX ECU FAULTS", "GPS INFORMATION", "INFORMATION", "FT:"}) {
        DrawStringRecorder texts;
        FrameWithKey(KeySoft5);  // the page changes after this frame is drawn
        // The second frame draws the page the key selected, and the test looks for that page's
        // title.
        RunFrames(1);
        EXPECT_NE(texts.Find(title), nullptr) << title;
    }
}

TEST_F(RunTimeScreenTest, InfoPageWithoutCardOrContentShowsItsTitle) {
    struct Case {
        std::uint8_t present, mounted, mode;
    };
    // The cases are: card ready but mode 0, no card, and card not mounted. Each must draw only the
    // centred title and must not use the picture.
    for (const Case& c : {Case{1, 1, 0}, Case{0, 1, 1}, Case{1, 0, 2}}) {
        SdCardPresent = c.present;
        SdCardMounted = c.mounted;
        InfoViewerMode = c.mode;
        // A non-zero first background pixel would show at (0, 0) if the picture were copied.
        BackgroundBuffer[0] = 9;
        RunTimePage = PageInfo;
        DrawStringRecorder texts;
        RunFrames(1);
        const DrawnText* information = texts.Find("INFORMATION");
        const DrawnText* display = texts.Find("DISPLAY");
        ASSERT_NE(information, nullptr);
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(information->y, 90);
        EXPECT_EQ(display->y, 140);
        for (const DrawnText* t : {information, display}) {
            EXPECT_EQ(t->x, 240);
            EXPECT_EQ(t->size, 20);
            EXPECT_EQ(t->align, AlignCentre);
            EXPECT_EQ(t->colour, ColourWhite);
        }
        EXPECT_EQ(PixelAt(0, 0), 0);
    }
    BackgroundBuffer[0] = 0;
}

TEST_F(RunTimeScreenTest, InfoPageShowsTheLoadedPicture) {
    // The background buffer has 480 pixels a row, so this index is pixel (17, 200).
    BackgroundBuffer[17 + 480 * 200] = 33;
    InfoViewerMode = 1;
    RunTimePage = PageInfo;
    RunFrames(1);
    EXPECT_EQ(PixelAt(17, 200), 33);
    BackgroundBuffer[17 + 480 * 200] = 0;
}

TEST_F(RunTimeScreenTest, ChecklistKeepsTheSelectedLineInView) {
    struct Case {
        std::uint8_t selected;
        char firstShown, lastShown;
    };
    for (const Case& c : {Case{29, 'A' + 17, 'A' + 29}, Case{12, 'A', 'A' + 12}, Case{13, 'B', 'A' + 13}}) {
        FillChecklist(30);
        ChecklistSelectedLine = c.selected;
        RunTimePage = PageInfo;
        DrawStringRecorder texts;
        RunFrames(1);
        std::vector<DrawnText> firstLetters;
        // Each line's first letter is the only text drawn at x = 0, so there is one entry per
        // shown row.
        for (const DrawnText& t : texts.Calls())
            if (t.x == 0) firstLetters.push_back(t);
        ASSERT_EQ(firstLetters.size(), 13u) << int(c.selected);
        for (std::size_t row = 0; row < firstLetters.size(); ++row) {
            const DrawnText& t = firstLetters[row];
            // Rows are 20 pixels apart from the top, the selected line is red and the others are
            // white.
            EXPECT_EQ(t.y, 20 * row);
            EXPECT_EQ(t.text, std::string(1, static_cast<char>(c.firstShown + row)));
            EXPECT_EQ(t.size, 10);
            EXPECT_EQ(t.align, AlignLeft);
            EXPECT_EQ(t.colour, t.text[0] == 'A' + c.selected ? ColourRed : ColourWhite);
        }
        EXPECT_EQ(firstLetters.back().text[0], c.lastShown);
    }
}

TEST_F(RunTimeScreenTest, AChecklistLineEndsAfterSixtyCharactersOrAtTheRightEdge) {
    FillChecklist(2);
    std::memset(ChecklistLines[0], '.', ChecklistLineLength);  // narrow: the 60 characters fit
    std::memset(ChecklistLines[1], 'W', ChecklistLineLength);  // wide: cut where x reaches 460
    RunTimePage = PageInfo;
    DrawStringRecorder texts;
    RunFrames(1);
    int dots = 0, wide = 0;
    std::uint16_t lastWideX = 0;
    // Each character is drawn as its own text, so these counts are character counts.
    for (const DrawnText& t : texts.Calls()) {
        if (t.text == ".") ++dots;
        if (t.text == "W") {
            ++wide;
            lastWideX = t.x;
            EXPECT_EQ(t.y, 20);
        }
    }
    EXPECT_EQ(dots, 60);
    ASSERT_GT(wide, 0);
    EXPECT_LT(wide, 60);
    EXPECT_LT(lastWideX, 460);
    EXPECT_GE(lastWideX + MeasureString("W", 10), 460);
}

TEST_F(RunTimeScreenTest, CardPromptWaitsForAKeyAndReturns) {
    // A lambda without captures converts to a plain function pointer, which gives a screen to
    // return to. The loop also tries a null way back.
    const auto otherScreen = [] {};
    for (ScreenHandler back : {static_cast<ScreenHandler>(otherScreen), static_cast<ScreenHandler>(nullptr)}) {
        ReturnScreen = back;
        CurrentScreen = InsertSdCardScreen;
        DrawStringRecorder texts;
        RunFrames(2);
        EXPECT_EQ(CurrentScreen, InsertSdCardScreen);
        // The box spans x 150 to 330 and y 96 to 176, with a white border, red inside and black
        // outside.
        EXPECT_EQ(PixelAt(150, 96), ColourWhite);
        EXPECT_EQ(PixelAt(330, 176), ColourWhite);
        EXPECT_EQ(PixelAt(151, 97), ColourRed);
        EXPECT_EQ(PixelAt(149, 96), ColourBlack);
        const DrawnText* insert = texts.Find("INSERT");
        const DrawnText* card = texts.Find("SD CARD");
        ASSERT_NE(insert, nullptr);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(insert->y, 104);
        EXPECT_EQ(card->y, 138);
        EXPECT_EQ(card->size, 16);
        // Any key leaves the prompt, and soft key 3 is the one used here.
        FrameWithKey(KeySoft3);
        EXPECT_EQ(KeyEvent, 0);
        // Without a way back set, the prompt returns to the run-time screen.
        EXPECT_EQ(CurrentScreen, back != nullptr ? back : RunTimeScreen);
    }
    SaveScreen("insert_sd_card");
}
