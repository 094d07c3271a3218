/*
 * Runs the TIMERS SETUP list and its UTC date and time editor, which edits DateTimeEdit, a copy of
 * PcClock taken each time the editor opens. The list's action rows open the Hobbs, Hobbs code and
 * maintenance timer screens. TimersEditorKeys gives the editors one key scheme: soft key 2 goes
 * back to the list on a chosen row, a push moves through the cells, and the knob changes the
 * selected cell. ReturnToTimersSetup is how any editor lands back on a given row of the list.
 */
#include "display/menus/timers_setup.h"

#include <cstdio>
#include <cstdlib>

#include "display/draw.h"
#include "display/menus/hobbs_screens.h"
#include "display/menus/list_screen.h"
#include "display/menus/main_menus.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

DateTimeRecord DateTimeEdit{};

namespace {

// 780 minutes is 13 hours, so with the 30-minute step the offset runs from -13:00 to +13:00 in
// half hours.
constexpr std::int64_t UtcOffsetLimit = 780;  // minutes either side of UTC
constexpr std::int64_t UtcOffsetStep = 30;

void ShowUtcOffset(MenuValueText& out, std::int64_t minutes) {
    // Formatted from the magnitude so the sign prints once: -330 gives "-05:30" and 0 gives
    // "+00:00".
    const std::int64_t magnitude = std::llabs(minutes);
    std::snprintf(out, sizeof out, "%c%02d:%02d", minutes < 0 ? '-' : '+', static_cast<int>(magnitude / 60),
                  static_cast<int>(magnitude % 60));
}

void OpenDateTimeEditor() {
    MenuCursor = 0;
    EditMode = 0;
    // The editor starts from the host clock's current value on every opening.
    DateTimeEdit = PcClock;
    CurrentScreen = UtcDateTimeScreen;
}

}  // namespace

void TimersSetupScreen() {
    TTimerSettings& t = SettingsRecord.TimerSettings;
    static constexpr ListScreen screen{
        .title = "TIMERS SETUP",
        .back = [] { ReturnToMainMenu(MainTileTimersSetup); },
    };
    // The HOBBS MINIMUM RPM row is shown only while the timer start source is not 0.
    const MenuItem items[] = {
        ActionItem("SET UTC DATE & TIME", OpenDateTimeEditor),
        NumberItem("UTC OFFSET: ", MENU_FIELD(t.UtcOffsetMinutes), ClampRule(-UtcOffsetLimit, UtcOffsetLimit, UtcOffsetStep),
                   ShowUtcOffset),
        ActionItem("SET HOBBS TIME", OpenHobbsTime),
        ActionItem("CHANGE HOBBS CODE", OpenHobbsCodeChange),
        OptionItem("HOBBS HOUR: ", MENU_FIELD(t.HobbsHourFormat), HobbsHourFormatTexts, ToggleRule()),
        ActionItem("SET MAINTENANCE TIMER", OpenMaintenanceTimer),
        OptionItem("HOBBS/MAINTENANCE TIMER START: ", MENU_FIELD(t.TimerStartSource), TimerStartSourceTexts),
        NumberItem("HOBBS MINIMUM RPM: ", MENU_FIELD(t.HobbsMinimumRpm), WrapRule(100, 99000, ByEditStep))
            .WithHint(DrawStepHint, StepCycle1To1000)
            .ShownWhen([] { return SettingsRecord.TimerSettings.TimerStartSource != 0; }),
    };
    RunListScreen(screen, items);
}

void ReturnToTimersSetup(std::uint8_t row) {
    MenuCursor = row;
    CurrentScreen = TimersSetupScreen;
}

// count is the number of cells. The finishing handler runs only when NextDigitCell returns true
// for a push. The knob is ignored while MenuCursor is at or past count, and every other key is
// ignored.
void TimersEditorKeys(std::uint8_t count, std::uint8_t backRow, void (*change)(std::uint8_t key), void (*finished)()) {
    const std::uint8_t key = TakeMenuKey(nullptr);
    switch (key) {
        case KeySoft2:
            ReturnToTimersSetup(backRow);
            break;
        case KeyKnobPress:
            if (NextDigitCell(count)) finished();
            break;
        case KeyKnobPlus:
        case KeyKnobMinus:
            if (MenuCursor < count) change(key);
            break;
        default:
            break;
    }
}

// ---- SET UTC DATE & TIME ----

namespace {

struct DateField {
    FieldRef field;
    std::uint16_t x, y;
    const char* format;
    std::int64_t lo, hi;
    // True for year, minute and second, which step by EditStep; month, day and hour step by 1.
    bool byEditStep;
};

constexpr std::uint8_t DateFieldCount = 6;

// In cursor order.
const DateField DateFields[DateFieldCount] = {
    {MENU_FIELD(DateTimeEdit.Year), 149, 140, "%04u", 2025, 2100, true},
    {MENU_FIELD(DateTimeEdit.Month), 240, 140, "%02u", 1, 12, false},
    {MENU_FIELD(DateTimeEdit.Day), 291, 140, "%02u", 1, 31, false},  // any month may take a 31st
    {MENU_FIELD(DateTimeEdit.Hour), 168, 180, "%02u", 0, 23, false},
    {MENU_FIELD(DateTimeEdit.Minute), 220, 180, "%02u", 0, 59, true},
    {MENU_FIELD(DateTimeEdit.Second), 272, 180, "%02u", 0, 59, true},
};

// The wrap rule, also for a year that the host clock gives outside the range (a PC clock before
// 2025): a step that leaves the range lands on the end it wraps to, so "+" gives the first year and
// "-" the last.
void StepDateField(std::uint8_t key) {
    // Example: minute 55 with step 10 and "+" gives 65, outside 0..59, so 0 is written. Day 1 with
    // "-" gives 0, so 31 is written.
    const DateField& f = DateFields[MenuCursor];
    const std::int64_t step = f.byEditStep ? EditStep : 1;
    const std::int64_t v = f.field.Read();
    const std::int64_t next = key == KeyKnobPlus ? v + step : v - step;
    if (next >= f.lo && next <= f.hi)
        f.field.Write(next);
    else
        f.field.Write(key == KeyKnobPlus ? f.lo : f.hi);
}

}  // namespace

void UtcDateTimeScreen() {
    DrawTitleBar("TIMERS SETUP", "SET UTC DATE & TIME");
    DrawRotaryInstructions("TO SET THE DATE & TIME", 76);
    // The selected field is drawn red; the separators below sit between the fields at fixed
    // positions.
    for (std::uint8_t i = 0; i < DateFieldCount; ++i) {
        const DateField& f = DateFields[i];
        char text[8];
        std::snprintf(text, sizeof text, f.format, static_cast<unsigned>(f.field.Read()));
        DrawString(f.x, f.y, text, 20, AlignLeft, i == MenuCursor ? ColourRed : ColourWhite);
    }
    DrawString(228, 140, "/", 20, AlignLeft, ColourWhite);
    DrawString(281, 140, "/", 20, AlignLeft, ColourWhite);
    DrawString(208, 180, ":", 20, AlignLeft, ColourWhite);
    DrawString(260, 180, ":", 20, AlignLeft, ColourWhite);
    DrawSoftKeyBar(SoftKeyBarBack);
    // The copy is dropped: the clocks follow the host.
    TimersEditorKeys(DateFieldCount, TimersRowDateTime, StepDateField, [] {
        EditMode = 0;
        ReturnToTimersSetup(TimersRowDateTime);
    });
}
