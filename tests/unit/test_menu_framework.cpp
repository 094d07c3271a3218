// The menu framework: chrome, navigation, the "DONE" message, the edit rules and digit cells, and list
// screens declared as items, driven through the run loop with keys.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/menus/list_screen.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/support/unit_driver.h"

using namespace testsupport;

// ---- Chrome ----

TEST_F(FrameTest, TitleBarClearsTheFrameAndDrawsTheProductWordGroupTitleAndLine) {
    // Filling every byte with 5, a value no drawing call here uses, lets the last check prove that
    // the title bar cleared the whole frame and not just its own strip.
    std::memset(FrameBuffer, 5, FrameBufferSize);
    DrawStringRecorder texts;
    DrawTitleBar("EMS SETUP", "PAGE 1");
    // The product word is drawn in two pieces: its first letter large and red, and the rest in
    // white from x 30.
    const DrawnText* v = texts.Find("V");
    const DrawnText* rest = texts.Find("exlor");
    const DrawnText* group = texts.Find("EMS SETUP");
    const DrawnText* title = texts.Find("PAGE 1");
    ASSERT_TRUE(v && rest && group && title);
    EXPECT_EQ(std::make_tuple(v->x, v->y, v->size, v->colour), std::make_tuple(5, 2, 20, ColourRed));
    EXPECT_EQ(std::make_tuple(rest->x, rest->colour), std::make_tuple(30, ColourWhite));
    // The group name is right-aligned at x 478 on the top line, with the page title under it at y
    // 20 in the smaller size.
    EXPECT_EQ(std::make_tuple(group->x, group->y, group->align, group->colour),
              std::make_tuple(478, 0, AlignRight, ColourRed));
    EXPECT_EQ(std::make_tuple(title->x, title->y, title->size, title->colour),
              std::make_tuple(478, 20, 10, ColourWhite));
    // The underline is one full-width row: x 0 to 479 inclusive is 480 pixels at y 40.
    EXPECT_EQ(CountPixels(ColourWhite, {0, 40, 479, 40}), 480);
    EXPECT_EQ(CountPixels(5), 0) << "the frame starts black";
}

TEST_F(FrameTest, SoftKeyBarShowsBackAndSaveByItsFlagsAndAlwaysTheKnob) {
    struct Case {
        std::uint8_t flags;
        std::vector<std::string> captions;
    };
    // EXIT is drawn in every case, and each flag adds only its own caption after it.
    const Case cases[] = {{0, {"EXIT"}}, {SoftKeyBarBack, {"EXIT", "BACK"}}, {SoftKeyBarSave, {"EXIT", "SAVE"}}};
    for (const Case& c : cases) {
        // A fresh frame for each case, so red or white pixels from the previous case are not
        // counted.
        AllocateFrameBuffer();
        DrawStringRecorder texts;
        DrawSoftKeyBar(c.flags);
        std::vector<std::string> drawn;
        for (const DrawnText& t : texts.Calls()) drawn.push_back(t.text);
        EXPECT_EQ(drawn, c.captions) << int(c.flags);
        EXPECT_EQ(CountPixels(ColourWhite, {0, 250, 479, 250}), 480);
        // Five one-pixel dividers split the bar into six key slots; each runs from y 251 to 271
        // inclusive, which is 21 pixels.
        for (const std::uint16_t x : {74, 148, 222, 296, 371}) EXPECT_EQ(CountPixels(ColourWhite, {x, 251, x, 271}), 21);
        // These knob pixels are checked for every flag value, so the knob icon does not depend on
        // the flags.
        EXPECT_EQ(PixelAt(428, 254), ColourWhite) << "top of the knob's arc";
        EXPECT_EQ(PixelAt(410, 263), ColourWhite) << "left arrowhead";
        EXPECT_EQ(PixelAt(446, 263), ColourWhite) << "right arrowhead";
    }
}

TEST_F(FrameTest, PopupSoftKeyBarLeavesTheKnobAreaOfThePageBelow) {
    std::memset(FrameBuffer, 5, FrameBufferSize);
    DrawStringRecorder texts;
    DrawPopupSoftKeyBar("TIMER", "EXIT", "UP", "START", "RESET", "");
    // The knob area, x 372 to 479 (108 wide) by y 230 to 271 (42 high), must still hold the fill
    // value 5, so the popup bar leaves the page's knob drawing showing.
    EXPECT_EQ(CountPixels(5, {372, 230, 479, 271}), 108 * 42);
    // This divider runs from the bar's top line at y 250 down to 271, which is 22 pixels.
    EXPECT_EQ(CountPixels(ColourWhite, {371, 250, 371, 271}), 22);
    EXPECT_EQ(PixelAt(200, 240), 5) << "above the bar, right of the tab";
    EXPECT_EQ(PixelAt(10, 240), ColourBlack) << "the tab";
    // The tab's top edge spans x 0 to 148 at y 229, and the popup title is centred on it at x 74.
    EXPECT_EQ(CountPixels(ColourWhite, {0, 229, 148, 229}), 149);
    const DrawnText* title = texts.Find("TIMER");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::make_tuple(title->x, title->y, title->colour), std::make_tuple(74, 231, ColourRed));
    const DrawnText* reset = texts.Find("RESET");
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(std::make_tuple(reset->x, reset->y), std::make_tuple(260, 254));
}

TEST_F(FrameTest, TileSelectionFramesTheCornersOfItsTileOnly) {
    // Each selected corner is an L two pixels thick with 13-pixel arms; (143,148) and (130,161)
    // are the first pixels past the arms.
    DrawTileSelection(5);  // column 1, lower row
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {130, 148}, {142, 149}, {131, 160}, {222, 148}, {210, 149}, {221, 160}, {130, 240}, {131, 228}, {222, 240}})
        EXPECT_EQ(PixelAt(x, y), ColourRed) << x << "," << y;
    EXPECT_EQ(PixelAt(143, 148), ColourBlack);
    EXPECT_EQ(PixelAt(130, 161), ColourBlack);
    // Four corners, each with two horizontal strokes of 13 and two vertical strokes of 11 beyond
    // the shared 2×2 block, give 8×13 + 8×11 = 192 red pixels.
    EXPECT_EQ(CountPixels(ColourRed), 8 * 13 + 8 * 11);
    AllocateFrameBuffer();
    DrawTileSelection(8);
    // Tile index 8 draws no red at all.
    EXPECT_EQ(CountPixels(ColourRed), 0);
}

TEST_F(FrameTest, PageArrowsPointOutFromSoftKeyFive) {
    // The right arrow's tip is at x 354. Its base column at 346 is 17 pixels tall, the column at
    // 353 near the tip is 3, and the shaft fills x 315 to 345 over y 258 to 264.
    DrawRightArrowIcon();
    EXPECT_EQ(PixelAt(354, 261), ColourWhite);
    EXPECT_EQ(CountPixels(ColourWhite, {346, 0, 346, 271}), 17);
    EXPECT_EQ(CountPixels(ColourWhite, {353, 0, 353, 271}), 3);
    EXPECT_EQ(CountPixels(ColourWhite, {315, 258, 345, 264}), 31 * 7);
    AllocateFrameBuffer();
    // The left arrow is the mirror image, with its tip at the x given. Its base is at 322 and its
    // shaft runs from 323 to 353.
    DrawLeftArrowIcon(314);
    EXPECT_EQ(PixelAt(314, 261), ColourWhite);
    EXPECT_EQ(CountPixels(ColourWhite, {322, 0, 322, 271}), 17);
    EXPECT_EQ(CountPixels(ColourWhite, {315, 0, 315, 271}), 3);
    EXPECT_EQ(CountPixels(ColourWhite, {323, 258, 353, 264}), 31 * 7);
}

TEST_F(FrameTest, LabelAndItemRowsDrawNothingOutsideTheElevenRows) {
    DrawStringRecorder texts;
    MenuFirstRow = 0;
    MenuCursor = 0;
    // Rows below 0 and from 11 up fall outside the eleven visible rows, so none of the three row
    // kinds may draw anything for them.
    for (const int row : {-1, 11, 120}) {
        DrawLabelRow(row, "X", ColourWhite);
        DrawItemRow(row, "X", "1");
        DrawTextItemRow(row, "X", "ABCD", 4);
    }
    EXPECT_TRUE(texts.Calls().empty());
    DrawLabelRow(10, "LAST", ColourWhite);
    ASSERT_NE(texts.Find("LAST"), nullptr);
    // Rows are 18 pixels apart from y 50 for row 0, so row 10 lands at 50 + 10×18 = 230.
    EXPECT_EQ(texts.Find("LAST")->y, 230);
}

TEST_F(FrameTest, StepHintsShowTheStepOfTheSelectedItemAndResetSteps) {
    struct Case {
        void (*hint)(std::uint8_t);
        std::uint16_t step;
        const char* shown;  // nullptr: nothing
        std::uint16_t stepAfter;
    };
    // Each hint shows only the steps it knows. DrawStepHint shows 1 and 1000 and leaves an unknown
    // 7 alone. The tenths and hundredths hints reset a step they don't show to 1, such as 1000 for
    // tenths or 3 for hundredths. Hundredths shows 1000 as X10.0.
    const Case cases[] = {
        {DrawStepHint, 1, "X1", 1},           {DrawStepHint, 1000, "X1000", 1000},
        {DrawStepHint, 7, nullptr, 7},        {DrawStepHintTenths, 1, "X0.1", 1},
        {DrawStepHintTenths, 10, "X1.0", 10}, {DrawStepHintTenths, 100, "X10.0", 100},
        {DrawStepHintTenths, 1000, nullptr, 1}, {DrawStepHintTenths, 7, nullptr, 1},
        {DrawStepHintHundredths, 1, "X0.01", 1}, {DrawStepHintHundredths, 1000, "X10.0", 1000},
        {DrawStepHintHundredths, 3, nullptr, 1},
    };
    MenuCursor = 4;
    for (const Case& c : cases) {
        DrawStringRecorder texts;
        EditStep = c.step;
        // The hint draws only for the item index equal to MenuCursor (4 here). A call for item 3
        // must neither draw nor reset the step.
        c.hint(3);  // not the selected item: nothing, the step untouched
        EXPECT_TRUE(texts.Calls().empty());
        EXPECT_EQ(EditStep, c.step);
        c.hint(4);
        if (c.shown == nullptr) {
            EXPECT_TRUE(texts.Calls().empty()) << c.step;
        } else {
            ASSERT_EQ(texts.Calls().size(), 1u);
            const DrawnText& t = texts.Calls()[0];
            // Every hint text is drawn centred at (186, 254) in the soft-key bar.
            EXPECT_EQ(std::make_tuple(t.text, t.x, t.y, t.align), std::make_tuple(std::string(c.shown), 186, 254, AlignCentre));
        }
        EXPECT_EQ(EditStep, c.stepAfter) << c.step;
    }
}

// ---- Navigation and the message screen ----

TEST_F(FrameTest, NavigationActionsSetTheListStateAndExitStoresTheSettings) {
    DeviceHookRecorder hooks;
    MenuCursor = 7;
    EditStep = 100;
    EditMode = 1;
    MenuFirstRow = 3;
    PopupMenuSeconds = 6;
    // Leaving for the run-time screen clears the popup timer, edit mode and first row, but keeps
    // the cursor and step. It saves settings exactly once.
    ExitToRunTimeScreen();
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    EXPECT_EQ(std::make_tuple(PopupMenuSeconds, EditMode, MenuFirstRow, MenuCursor, EditStep),
              std::make_tuple(0, 0, 0, 7, 100));
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveSettings});

    EditMode = 1;
    // Returning to the main menu puts the cursor on the given item, sets the step back to 1 and
    // ends editing.
    ReturnToMainMenu(4);
    EXPECT_EQ(CurrentScreen, MainMenuScreen);
    EXPECT_EQ(std::make_tuple(MenuCursor, EditStep, EditMode), std::make_tuple(4, 1, 0));

    CodeScratch = 1234;
    EditMode = 1;
    EditStep = 10;
    MenuFirstRow = 2;
    // ResetListState also clears the code scratch value and scrolls back to the top, with the
    // cursor on the given item.
    ResetListState(3);
    EXPECT_EQ(std::make_tuple(CodeScratch, EditMode, MenuCursor, MenuFirstRow, EditStep),
              std::make_tuple(0, 0, 3, 0, 1));
}

namespace {
int returned_to = 0;
// Counts how many times the done screen handed control back through ReturnScreen.
void ReturnTarget() { ++returned_to; }
}  // namespace

TEST_F(FrameTest, DoneMessageWithAKeyPendingDrawsAndReturnsInTheSameCall) {
    DrawStringRecorder texts;
    ReturnScreen = ReturnTarget;
    CurrentScreen = MessageDoneScreen;
    // With a key already pending, the screen draws its message and then, in the same call,
    // consumes the key and switches to ReturnScreen.
    KeyEvent = KeySoft4;
    MessageDoneScreen();
    EXPECT_EQ(CurrentScreen, ReturnTarget);
    EXPECT_EQ(KeyEvent, 0);
    ASSERT_NE(texts.Find("MESSAGE"), nullptr);
    const DrawnText* done = texts.Find("DONE");
    ASSERT_NE(done, nullptr);
    // DONE is centred at (285,120) in size 20, right of the green icon in the 50-pixel box from x
    // 145 to 194.
    EXPECT_EQ(std::make_tuple(done->x, done->y, done->size, done->align), std::make_tuple(285, 120, 20, AlignCentre));
    EXPECT_GT(CountPixels(ColourGreen, {145, 115, 194, 164}), 0) << "the done icon";
    // The message screen has no soft-key bar, so the bar's line at y 250 stays unlit.
    EXPECT_EQ(CountPixels(ColourWhite, {0, 250, 479, 250}), 0) << "no soft-key bar";

    CurrentScreen = MessageDoneScreen;
    // With no key pending, the screen stays current.
    MessageDoneScreen();  // no key: stays
    EXPECT_EQ(CurrentScreen, MessageDoneScreen);
    SaveScreen("message_done");
}

// ---- Edit rules and digit cells ----

TEST(EditRules, EachRuleByItsTableWithBoundsStepsAndLoadedValues) {
    // Short aliases keep the case table below to one line per case.
    constexpr std::uint8_t Plus = KeyKnobPlus, Minus = KeyKnobMinus;
    struct Case {
        const char* what;
        EditRule rule;
        std::int64_t value;
        std::uint8_t key;
        std::uint16_t editStep;
        std::int64_t expected;
    };
    // The results trace each rule. A wrap by EditStep jumps to the opposite bound rather than
    // carrying the remainder: 295+10=305 > 300 gives 80, and 85−10=75 < 80 gives 300. A stored
    // value outside the range is taken as the nearer bound before stepping by 1, so a loaded 5000
    // gives 299 or 80. CycleRule(3) maps 2+1 to 0 and 0−1 to 2. A clamp with its own step of 30
    // refuses a move past the bound: 770 stays, while 750 reaches 780.
    const Case cases[] = {
        {"toggle 0", ToggleRule(), 0, Plus, 1, 1},
        {"toggle 1 by -", ToggleRule(), 1, Minus, 1, 0},
        {"toggle of a loaded 7", ToggleRule(), 7, Plus, 1, 0},
        {"cycle past the last", CycleRule(3), 2, Plus, 1, 0},
        {"cycle before the first", CycleRule(3), 0, Minus, 1, 2},
        {"cycle of a loaded 9 from the last option", CycleRule(3), 9, Minus, 1, 1},
        {"volts 29.5 V + X1.0", WrapRule(80, 300, ByEditStep), 295, Plus, 10, 80},
        {"volts 8.5 V - X1.0", WrapRule(80, 300, ByEditStep), 85, Minus, 10, 300},
        {"wrap within", WrapRule(80, 300, ByEditStep), 200, Plus, 100, 300},
        {"wrap of a loaded 5000 starts at the top", WrapRule(80, 300), 5000, Minus, 1, 299},
        {"wrap of a loaded 5000 passes the top", WrapRule(80, 300), 5000, Plus, 1, 80},
        {"wrap of a loaded -9 from the bottom", WrapRule(80, 300), -9, Plus, 1, 81},
        {"signed wrap 995 + 10", WrapRule(-999, 999, ByEditStep), 995, Plus, 10, -999},
        {"RPM 98500 + 1000", WrapRule(100, 99000, ByEditStep), 98500, Plus, 1000, 100},
        {"RPM 500 - 1000", WrapRule(0, 99000, ByEditStep), 500, Minus, 1000, 99000},
        {"inches 73.5 + X10", WrapRule(73, 738, ByEditStep), 735, Plus, 100, 73},
        {"fixed step of 1 whatever EditStep", WrapRule(5, 150), 150, Plus, 100, 5},
        {"X 475 + 10", PositionWrapRule(PositionLimitX), 475, Plus, 10, 0},
        {"X 5 - 10", PositionWrapRule(PositionLimitX), 5, Minus, 10, 479},
        {"X 469 + 10 never gives 479", PositionWrapRule(PositionLimitX), 469, Plus, 10, 0},
        {"Y 10 - 10 gives the limit", PositionWrapRule(PositionLimitY), 10, Minus, 10, 271},
        {"Y 11 - 10", PositionWrapRule(PositionLimitY), 11, Minus, 10, 1},
        {"Y of a loaded 60000", PositionWrapRule(PositionLimitY), 60000, Minus, 1, 270},
        {"clamp at the top", ClampRule(50, 150), 150, Plus, 100, 150},
        {"clamp at the bottom", ClampRule(-50, 50), -50, Minus, 1, -50},
        {"clamp by 1 whatever EditStep", ClampRule(50, 150), 60, Minus, 100, 59},
        {"clamp by 30 stops before the bound", ClampRule(-780, 780, 30), 770, Plus, 1, 770},
        {"clamp by 30 to the bound", ClampRule(-780, 780, 30), 750, Plus, 1, 780},
        {"bounds the wrong way round", WrapRule(10, -5), 3, Plus, 1, 10},
        {"any other key", WrapRule(0, 10), 4, KeySoft3, 1, 4},
    };
    for (const Case& c : cases) {
        EditStep = c.editStep;
        EXPECT_EQ(c.rule.Apply(c.value, c.key), c.expected) << c.what;
    }
    // EditStep is a global, so it goes back to its default of 1 to keep the last case's 10 out of
    // later tests.
    EditStep = 1;
}

TEST(EditRules, CharactersCycleThroughThePrintablesAndLoadedBytesCountAsBlanks) {
    // Characters cycle within the printable range, wrapping between blank and '~'. A byte outside
    // that range counts as a blank, so +1 gives '!' and −1 gives '~'.
    EXPECT_EQ(CharacterValue('~', KeyKnobPlus), ' ');
    EXPECT_EQ(CharacterValue(' ', KeyKnobMinus), '~');
    EXPECT_EQ(CharacterValue('E', KeyKnobMinus), 'D');
    EXPECT_EQ(CharacterValue('\x05', KeyKnobPlus), '!');
    EXPECT_EQ(CharacterValue('\xB0', KeyKnobMinus), '~');
    EXPECT_EQ(PrintableCharacter('\x7F'), ' ');
    EXPECT_EQ(PrintableCharacter('A'), 'A');
}

TEST(EditRules, FieldsKeepTheirWidthAndSignednessInThePackedRecord) {
    LoadFactoryDefaults();
    const FieldRef displayMin = MENU_FIELD(SettingsRecord.OatSettings.DisplayMin);  // int16 at an odd block
    // The factory defaults put −50 in this int16, read through the field reference despite its odd
    // position in the packed record.
    EXPECT_EQ(displayMin.Read(), -50);
    displayMin.Write(-70000);
    // A write beyond the field's type saturates at its limit rather than wrapping.
    EXPECT_EQ(SettingsRecord.OatSettings.DisplayMin, -32768) << "held within the type";
    const FieldRef highAlarm = MENU_FIELD(SettingsRecord.Rpm1Settings.HighAlarm);  // int32 at offset 37
    highAlarm.Write(98765);
    // The int32 at an unaligned offset keeps all 32 bits through the reference.
    EXPECT_EQ(SettingsRecord.Rpm1Settings.HighAlarm, 98765);
    const FieldRef kFactor = MENU_FIELD(SettingsRecord.FuelSettings.KFactor1);
    kFactor.Write(-1);
    // KFactor1 takes −1 as 0, the bottom of its type.
    EXPECT_EQ(SettingsRecord.FuelSettings.KFactor1, 0);
    // A default FieldRef, with no field behind it, reads 0.
    EXPECT_EQ(FieldRef{}.Read(), 0);
}

TEST(DigitCells, LoadStepReadAndMoveOverTheCells) {
    // LoadDigitCells(value, first, count) spreads the value's decimal digits over count cells from
    // first, most significant first, and DigitCellsValue reads them back.
    LoadDigitCells(5734, 0, 4);
    EXPECT_EQ(std::vector<int>(EditDigits, EditDigits + 4), (std::vector<int>{5, 7, 3, 4}));
    EXPECT_EQ(DigitCellsValue(0, 4), 5734u);
    LoadDigitCells(12345, 0, 4);  // more digits than cells: the largest the cells show
    EXPECT_EQ(DigitCellsValue(0, 4), 9999u);
    // Three cells from cell 3 hold 0,0,7 and read back as 7.
    LoadDigitCells(7, 3, 3);
    EXPECT_EQ(DigitCellsValue(3, 3), 7u);
    // A count that runs past the last cell is cut short, and cell 5 still ends up holding 1.
    LoadDigitCells(1, 5, 4);  // only the cells there are
    EXPECT_EQ(EditDigits[5], 1);

    MenuCursor = 1;
    EditDigits[1] = 5;
    // StepDigitCell works on the cell at MenuCursor and returns true when the key changed it. From
    // 5, this call gives 0, and Minus from 0 wraps to 9.
    EXPECT_TRUE(StepDigitCell(KeyKnobPlus, 5));
    EXPECT_EQ(EditDigits[1], 0);
    EXPECT_TRUE(StepDigitCell(KeyKnobMinus));
    EXPECT_EQ(EditDigits[1], 9);
    // A push is not a digit step, so it returns false.
    EXPECT_FALSE(StepDigitCell(KeyKnobPress));

    MenuCursor = 0;
    // NextDigitCell moves the cursor through the given number of cells. It returns true only when
    // it wraps from the last cell (2 here) back to 0.
    EXPECT_FALSE(NextDigitCell(3));
    EXPECT_FALSE(NextDigitCell(3));
    EXPECT_EQ(MenuCursor, 2);
    EXPECT_TRUE(NextDigitCell(3));
    EXPECT_EQ(MenuCursor, 0);
}

// ---- List screens ----

namespace {

// A list of the kinds of items a setup screen has: a switch that hides item 1, a number with a tenths
// hint, 13 numbers with plain hints, a 4-character text and an action.
std::int32_t Numbers[13];
// Stored in tenths of a volt, so 120 is shown as 12.0V.
std::int16_t Tenths;
// While 1, item 1 (TENTHS) is shown; at 0 it is hidden.
std::uint8_t Switch;
char Label[6];
int opened = 0;
int backs = 0;
// Chooses whether keys are handled after the whole list is drawn or when their item is reached.
// Each case sets it before the screen is built.
KeyTiming timing = KeyTiming::AfterList;

// Formats the stored tenths as volts: 120 becomes "12.0V" and 80 becomes "8.0V".
void ShowTenths(MenuValueText& out, std::int64_t value) { std::snprintf(out, sizeof out, "%.1fV", value * 0.1); }

const char* const NumberLabels[13] = {"N0: ", "N1: ", "N2: ", "N3: ", "N4: ", "N5: ", "N6: ",
                                      "N7: ", "N8: ", "N9: ", "N10: ", "N11: ", "N12: "};

void TestListScreen() {
    // The screen and its items are rebuilt on every frame the run loop calls this, so changes to
    // timing and Switch take effect on the next build.
    const ListScreen screen{
        .group = "GROUP",
        .title = "TEST LIST",
        .back = [] { ++backs; },
        .keys = timing,
    };
    std::vector<MenuItem> items;
    items.push_back(SwitchItem("SWITCH: ", MENU_FIELD(Switch)));                              // 0
    // The tenths item wraps within 80..300, by EditStep, and steps with StepCycle1To10.
    items.push_back(NumberItem("TENTHS: ", MENU_FIELD(Tenths), WrapRule(80, 300, ByEditStep), ShowTenths)
                        .WithHint(DrawStepHintTenths, StepCycle1To10)
                        .ShownWhen([] { return Switch == 1; }));                            // 1 while on
    // Items 2..14 hold N0..N12, so item index = number index + 2, and cursor 5 edits Numbers[3].
    for (int i = 0; i < 13; ++i)                                                             // 2..14
        items.push_back(NumberItem(NumberLabels[i], MENU_FIELD(Numbers[i]), WrapRule(0, 99, ByEditStep))
                            .WithHint(DrawStepHint, StepCycle1To100));
    // The text item edits 4 of Label's 6 bytes, leaving the terminator after them.
    items.push_back(TextItem("LABEL: ", Label, 4));                                          // 15
    items.push_back(ActionItem("OPEN", [] { ++opened; }));                                   // 16
    RunListScreen(screen, items);
}

class ListScreenTest : public ::testing::Test {
public:
    void SetUp() override {
        // The globals back the items, so each case starts from the same values, with the switch on
        // and the label "BAT ".
        for (int i = 0; i < 13; ++i) Numbers[i] = i;
        Tenths = 120;
        Switch = 1;
        std::strcpy(Label, "BAT ");
        opened = 0;
        backs = 0;
        timing = KeyTiming::AfterList;
        CurrentScreen = TestListScreen;
        // One frame is drawn so the screen is current before any case logic runs.
        unit.Frame();
    }

    // The label's and the value's colour of a drawn row (0 when not drawn).
    std::pair<int, int> Colours(const std::string& label) const {
        // Finds the first text drawn with this label and takes the colour of the text drawn right
        // after it, which is the row's value.
        for (std::size_t i = 0; i + 1 < unit.Texts().size(); ++i)
            if (unit.Texts()[i].text == label) return {unit.Texts()[i].colour, unit.Texts()[i + 1].colour};
        return {0, 0};
    }

    UnitDriver unit;
};

}  // namespace

TEST_F(ListScreenTest, FrameAndKeyCasesOfTheListConventions) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::vector<std::uint8_t> keys;
        std::function<void(ListScreenTest&)> check;
    };
    // With 17 items and 11 rows, cursor 12 needs first row 12 − 10 = 2. Item 12 is N10, so it sits
    // on row 10 at y 230.
    const Case cases[] = {
        {"the cursor on item 12 of 17 puts it on the last row, red", [] { MenuCursor = 12; }, {},
         [](ListScreenTest& t) {
             EXPECT_EQ(MenuFirstRow, 2);
             EXPECT_FALSE(t.unit.Drew("SWITCH: "));
             EXPECT_FALSE(t.unit.Drew("TENTHS: "));
             ASSERT_TRUE(t.unit.Drew("N10: "));
             EXPECT_EQ(t.unit.Find("N10: ")->y, 230);
             EXPECT_EQ(t.Colours("N10: "), std::make_pair(int{ColourRed}, int{ColourRed}));
             EXPECT_EQ(t.Colours("N9: "), std::make_pair(int{ColourWhite}, int{ColourWhite}));
         }},
        {"a cursor below 11 puts item 0 on row 0 whatever the first row was", [] { MenuCursor = 4; MenuFirstRow = 7; },
         {}, [](ListScreenTest& t) {
             EXPECT_EQ(MenuFirstRow, 0);
             ASSERT_TRUE(t.unit.Drew("SWITCH: "));
             EXPECT_EQ(t.unit.Find("SWITCH: ")->y, 50);
         }},
        {"editing: label white, value red; the push that ends it: both red", [] { MenuCursor = 2; }, {keys::Push},
         [](ListScreenTest& t) {
             EXPECT_EQ(EditMode, 1);
             t.unit.Frame();
             EXPECT_EQ(t.Colours("N0: "), std::make_pair(int{ColourWhite}, int{ColourRed}));
             t.unit.Press(keys::Push);
             t.unit.Frame();
             EXPECT_EQ(t.Colours("N0: "), std::make_pair(int{ColourRed}, int{ColourRed}));
         }},
        {"knob turns move the cursor, wrapping at both ends", [] { MenuCursor = 0; },
         {keys::Minus}, [](ListScreenTest& t) {
             EXPECT_EQ(MenuCursor, 16);
             t.unit.Press(keys::Plus);
             EXPECT_EQ(MenuCursor, 0);
         }},
        {"while editing the knob changes the value by the step, not the cursor", [] { MenuCursor = 5; EditStep = 10; },
         {keys::Push, keys::Plus, keys::Plus, keys::Minus}, [](ListScreenTest&) {
             EXPECT_EQ(MenuCursor, 5);
             EXPECT_EQ(Numbers[3], 13);
         }},
        {"key 3 cycles the item's steps, in browsing and editing alike", [] { MenuCursor = 3; },
         {keys::Step, keys::Push, keys::Step, keys::Step}, [](ListScreenTest& t) {
             EXPECT_EQ(EditStep, 1);
             t.unit.Press(keys::Step);
             EXPECT_EQ(EditStep, 10);
             t.unit.Frame();
             EXPECT_TRUE(t.unit.Drew("X10"));
         }},
        {"key 3 on an item without steps changes nothing", [] { MenuCursor = 0; EditStep = 10; }, {keys::Step},
         [](ListScreenTest&) { EXPECT_EQ(EditStep, 10); }},
        {"a hint shows only on its selected item, even while another is edited", [] { MenuCursor = 0; },
         {keys::Push}, [](ListScreenTest& t) {
             EXPECT_FALSE(t.unit.Drew("X1"));
             EXPECT_FALSE(t.unit.Drew("X0.1"));
         }},
        {"a tenths hint resets step 1000 left by another screen; the next frame shows X0.1",
         [] { MenuCursor = 1; EditStep = 1000; }, {}, [](ListScreenTest& t) {
             EXPECT_EQ(EditStep, 1);
             t.unit.Frame();
             EXPECT_TRUE(t.unit.Drew("X0.1"));
         }},
        {"the tenths item edits by 1.0 V and wraps", [] { MenuCursor = 1; Tenths = 295; EditStep = 10; },
         {keys::Push, keys::Plus}, [](ListScreenTest& t) {
             EXPECT_EQ(Tenths, 80);
             t.unit.Frame();
             EXPECT_TRUE(t.unit.Drew("8.0V"));
         }},
        {"text item at its third character: white with that character red; ~ + 1 is a blank; the fourth push ends",
         [] { MenuCursor = 15; std::strcpy(Label, "B~T "); }, {keys::Push, keys::Push, keys::Push},
         [](ListScreenTest& t) {
             EXPECT_EQ(EditCharIndex, 2);
             t.unit.Frame();
             std::vector<std::pair<std::string, int>> chars;
             for (const DrawnText& d : t.unit.Texts())
                 if (d.text.size() == 1 && d.y == t.unit.Find("LABEL: ")->y) chars.emplace_back(d.text, d.colour);
             const std::vector<std::pair<std::string, int>> expected{
                 {"B", ColourWhite}, {"~", ColourWhite}, {"T", ColourRed}, {" ", ColourWhite}};
             EXPECT_EQ(chars, expected);
             t.unit.Press(keys::Push);  // on to the fourth
             t.unit.Press({keys::Minus, keys::Minus});
             t.unit.Press(keys::Push);
             EXPECT_EQ(EditMode, 0);
             EXPECT_STREQ(Label, "B~T}");
         }},
        {"text item: the second character + 1 from ~ is a blank", [] { MenuCursor = 15; std::strcpy(Label, "B~T "); },
         {keys::Push, keys::Push, keys::Plus}, [](ListScreenTest&) { EXPECT_STREQ(Label, "B T "); }},
        {"unprintable characters of a loaded label show and edit as blanks",
         [] { MenuCursor = 15; std::memcpy(Label, "\x01" "A\xFF" "B", 4); }, {keys::Push, keys::Plus},
         [](ListScreenTest& t) {
             EXPECT_EQ(Label[0], '!');
             t.unit.Frame();
             EXPECT_TRUE(t.unit.Drew("!A B")) << "the row before the character walk";
         }},
        {"switching off hides the next item from the next frame on (keys after the list)",
         [] { MenuCursor = 0; }, {keys::Push, keys::Plus}, [](ListScreenTest& t) {
             EXPECT_EQ(Switch, 0);
             EXPECT_TRUE(t.unit.Drew("TENTHS: ")) << "this frame was drawn before the key";
             t.unit.Frame();
             EXPECT_FALSE(t.unit.Drew("TENTHS: "));
         }},
        {"with item handlers the change shows in the items drawn after it in the same frame",
         [] { MenuCursor = 0; timing = KeyTiming::AtItem; }, {keys::Push, keys::Plus}, [](ListScreenTest& t) {
             EXPECT_EQ(Switch, 0);
             EXPECT_FALSE(t.unit.Drew("TENTHS: "));
         }},
        {"the action item opens on the push and stays browsing", [] { MenuCursor = 16; }, {keys::Push},
         [](ListScreenTest& t) {
             EXPECT_EQ(opened, 1);
             EXPECT_EQ(EditMode, 0);
             t.unit.Frame();
             EXPECT_EQ(t.unit.Find("OPEN")->colour, ColourRed);
         }},
        {"BACK runs the screen's back; EXIT leaves for the run-time screen", [] {}, {keys::Back},
         [](ListScreenTest& t) {
             EXPECT_EQ(backs, 1);
             t.unit.Press(keys::Exit);
             EXPECT_EQ(CurrentScreen, RunTimeScreen);
         }},
        {"keys 4 and 5 and codes above 8 are consumed without effect", [] { MenuCursor = 3; }, {keys::Soft4, keys::Soft5, 9, 200},
         [](ListScreenTest&) {
             EXPECT_EQ(KeyEvent, 0);
             EXPECT_EQ(MenuCursor, 3);
             EXPECT_EQ(EditMode, 0);
             EXPECT_EQ(CurrentScreen, TestListScreen);
             EXPECT_EQ(backs, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's SetUp ran once for the whole test, so it is called again to give each case
        // fresh globals. The list state is then reset, the case's setup applied, and a frame drawn
        // before its keys.
        SetUp();
        MenuCursor = 0;
        MenuFirstRow = 0;
        EditMode = 0;
        EditStep = 1;
        c.setup();
        unit.Frame();
        for (const std::uint8_t key : c.keys) unit.Press(key);
        c.check(*this);
        // The EXIT case leaves the list, so the next case is pointed back at it.
        CurrentScreen = TestListScreen;
    }
}

TEST_F(ListScreenTest, PictureOfAListScreenWithATextItemBeingEdited) {
    MenuCursor = 15;
    // The first push starts editing the label and the second moves to its second character.
    unit.Press({keys::Push, keys::Push});
    unit.Frame();
    SaveScreen("menu_framework_list");
}

namespace {

// The fields of items A and B, both edited by the same custom rule.
std::int16_t Shared[2];

// One custom rule for two items: doubles or halves the item's own field, and item 1 stops at 64.
void DoubleOrHalve(const MenuItem& item, std::uint8_t key) {
    // Reads and writes the field of the item passed in, so one function serves both items. Its id
    // decides the cap: for item 1, 40 doubled to 80 is stored as 64.
    const std::int64_t v = item.field.Read();
    const std::int64_t next = key == KeyKnobPlus ? v * 2 : v / 2;
    item.field.Write(item.id == 1 && next > 64 ? 64 : next);
}

void CustomEditScreen() {
    static constexpr ListScreen screen{.title = "CUSTOM", .back = [] {}, .keys = KeyTiming::AtItem};
    // NoEditRule leaves the knob to EditedBy's function. The ids let that function tell the two
    // items apart.
    const MenuItem items[] = {
        NumberItem("A: ", MENU_FIELD(Shared[0]), NoEditRule()).EditedBy(DoubleOrHalve).WithId(0),
        NumberItem("B: ", MENU_FIELD(Shared[1]), NoEditRule()).EditedBy(DoubleOrHalve).WithId(1),
        CaptionItem("NOTE"),
    };
    RunListScreen(screen, items);
}

}  // namespace

TEST(ListScreens, ACustomEditWorksOnTheItemItIsGivenAndCaptionsStayWhite) {
    UnitDriver unit;
    Shared[0] = 40;
    Shared[1] = 40;
    CurrentScreen = CustomEditScreen;
    // Push edits A and Plus doubles it to 80. Push ends, and Plus moves to B. Push edits B, where
    // Plus gives 80 capped to 64, and the second Plus gives 128, again capped to 64.
    unit.Press({keys::Push, keys::Plus, keys::Push, keys::Plus, keys::Push, keys::Plus, keys::Plus});
    EXPECT_EQ(Shared[0], 80);
    EXPECT_EQ(Shared[1], 64);
    unit.Press({keys::Push, keys::Plus});
    EXPECT_EQ(MenuCursor, 2);
    unit.Frame();
    ASSERT_TRUE(unit.Drew("NOTE"));
    // A caption item is drawn white even when the cursor is on it.
    EXPECT_EQ(unit.Find("NOTE")->colour, ColourWhite) << "selected, yet white";
    unit.Press({keys::Push, keys::Plus, keys::Minus});
    EXPECT_EQ(MenuCursor, 2) << "editing the caption changes nothing";
    // Nothing the caption's keys do reaches item A's field.
    EXPECT_EQ(Shared[0], 80);
}

namespace {

std::uint8_t Kind;
// Backs the second row, whose bounds depend on Kind.
std::int16_t Amount;

// A list whose second row is built from the first: its label by the kind, its bounds by the kind,
// and a third row only for kind 2.
void WalkedScreen() {
    static constexpr ListScreen screen{.title = "WALKED", .back = [] {}, .keys = KeyTiming::AtItem};
    // The rows are added one by one during the frame. With AtItem timing, a key is handled when
    // its row is added, so later Adds read the updated Kind.
    ListWalk list(screen);
    list.Add(NumberItem("KIND: ", MENU_FIELD(Kind), CycleRule(3)));
    // Kind 0 wraps Amount within 0..10, and other kinds within 0..100.
    const std::int64_t hi = Kind == 0 ? 10 : 100;
    list.Add(NumberItem(Kind == 0 ? "SMALL: " : "LARGE: ", MENU_FIELD(Amount), WrapRule(0, hi)));
    if (Kind == 2) list.Add(CaptionItem("EXTRA"));
    // Checked on every frame: kind 2 adds the EXTRA caption as a third row.
    EXPECT_EQ(list.Count(), Kind == 2 ? 3 : 2);
    list.Finish();
}

}  // namespace

TEST(ListScreens, AWalkedListBuildsLaterRowsFromTheKeyAnEarlierRowTookInTheSameFrame) {
    UnitDriver unit;
    Kind = 0;
    Amount = 10;
    CurrentScreen = WalkedScreen;
    unit.Frame();
    EXPECT_TRUE(unit.Drew("SMALL: "));
    // Push and Plus change Kind from 0 to 1 while the KIND row is built, and the second row, added
    // afterwards, is already LARGE in that frame.
    unit.Press({keys::Push, keys::Plus});
    EXPECT_EQ(Kind, 1);
    EXPECT_TRUE(unit.Drew("LARGE: ")) << "the row after the key follows it in the same frame";
    EXPECT_FALSE(unit.Drew("SMALL: "));
    unit.Press(keys::Plus);
    EXPECT_TRUE(unit.Drew("EXTRA"));
    // Push ends the Kind edit, Plus moves to Amount, Push edits it, and Plus gives 11. Under kind
    // 0's range of 0..10, the same step from 10 would have wrapped to 0.
    unit.Press({keys::Push, keys::Plus, keys::Push, keys::Plus});
    EXPECT_EQ(Amount, 11) << "the bounds of the kind: wrap 0..100";
    // Push ends the edit and Minus moves from row 1 to 0. The next Minus wraps to row 2, the EXTRA
    // caption.
    unit.Press({keys::Push, keys::Minus});
    EXPECT_EQ(MenuCursor, 0) << "the cursor wraps over the three rows of kind 2";
    unit.Press({keys::Minus});
    EXPECT_EQ(MenuCursor, 2);
}
