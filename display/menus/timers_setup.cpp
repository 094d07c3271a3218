#include "display/menus/timers_setup.h"

#include <cstdio>
#include <cstdlib>

#include "display/draw.h"
#include "display/menus/hobbs_screens.h"
#include "display/menus/list_screen.h"
#include "display/menus/main_menus.h"
#include "display/records.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

DateTimeRecord DateTimeEdit{};

namespace {

constexpr std::int64_t UtcOffsetLimit = 780;  // minutes either side of UTC
constexpr std::int64_t UtcOffsetStep = 30;

void ShowUtcOffset(MenuValueText& out, std::int64_t minutes) {
    const std::int64_t magnitude = std::llabs(minutes);
    std::snprintf(out, sizeof out, "%c%02d:%02d", minutes < 0 ? '-' : '+', static_cast<int>(magnitude / 60),
                  static_cast<int>(magnitude % 60));
}

void OpenDateTimeEditor() {
    MenuCursor = 0;
    EditMode = 0;
    DateTimeEdit = PcClock;
    CurrentScreen = UtcDateTimeScreen;
}

void ClearCodeDigits() {
    for (std::uint8_t cell = 0; cell < 4; ++cell) EditDigits[cell] = 0;
}

// Without a Hobbs code the editor opens at once; with one, the code is asked first.
void OpenHobbsTime() {
    MenuCursor = 0;
    EditMode = 0;
    if (SettingsRecord.TimerSettings.HobbsCode == 0) {
        LoadHobbsTimeDigits();
        CurrentScreen = HobbsTimeScreen;
    } else {
        ClearCodeDigits();
        CurrentScreen = EnterHobbsCodeScreen;
    }
}

void OpenCodeChange() {
    ClearCodeDigits();
    MenuCursor = 0;
    CurrentScreen = EnterCurrentCodeScreen;
}

void OpenMaintenanceTimer() {
    MenuCursor = 0;
    EditMode = 0;
    LoadDigitCells(CounterBlock.MaintenanceHours, 0, 3);  // beyond 999 hours the cells show 999
    CurrentScreen = MaintenanceTimerScreen;
}

}  // namespace

void TimersSetupScreen() {
    TTimerSettings& t = SettingsRecord.TimerSettings;
    static constexpr ListScreen screen{
        .title = "TIMERS SETUP",
        .back = [] { ReturnToMainMenu(MainTileTimersSetup); },
    };
    const MenuItem items[] = {
        ActionItem("SET UTC DATE & TIME", OpenDateTimeEditor),
        NumberItem("UTC OFFSET: ", MENU_FIELD(t.UtcOffsetMinutes), ClampRule(-UtcOffsetLimit, UtcOffsetLimit, UtcOffsetStep),
                   ShowUtcOffset),
        ActionItem("SET HOBBS TIME", OpenHobbsTime),
        ActionItem("CHANGE HOBBS CODE", OpenCodeChange),
        OptionItem("HOBBS HOUR: ", MENU_FIELD(t.HobbsHourFormat), HobbsHourFormatTexts, ToggleRule()),
        ActionItem("SET MAINTENANCE TIMER", OpenMaintenanceTimer),
        OptionItem("HOBBS/MAINTENANCE TIMER START: ", MENU_FIELD(t.TimerStartSource), TimerStartSourceTexts),
        NumberItem("HOBBS MINIMUM RPM: ", MENU_FIELD(t.HobbsMinimumRpm), WrapRule(100, 99000, ByEditStep))
            .WithHint(DrawStepHint, StepCycle1To1000)
            .ShownWhen([] { return SettingsRecord.TimerSettings.TimerStartSource != 0; }),
    };
    RunListScreen(screen, items);
}

// ---- SET UTC DATE & TIME ----

namespace {

struct DateField {
    FieldRef field;
    std::uint16_t x, y;
    const char* format;
    std::int64_t lo, hi;
    bool byEditStep;
};

constexpr std::uint8_t DateFieldCount = 6;

// The wrap rule, also for a year that the host clock gives outside the range (a PC clock before
// 2025): a step that leaves the range lands on the end it wraps to, so "+" gives the first year and
// "-" the last.
std::int64_t StepDateField(const DateField& f, std::uint8_t key) {
    const std::int64_t step = f.byEditStep ? EditStep : 1;
    const std::int64_t v = f.field.Read();
    const std::int64_t next = key == KeyKnobPlus ? v + step : v - step;
    if (next >= f.lo && next <= f.hi) return next;
    return key == KeyKnobPlus ? f.lo : f.hi;
}

}  // namespace

void ReturnToTimersSetup(std::uint8_t row) {
    MenuCursor = row;
    CurrentScreen = TimersSetupScreen;
}

void UtcDateTimeScreen() {
    DateTimeRecord& d = DateTimeEdit;
    const DateField fields[DateFieldCount] = {
        {MENU_FIELD(d.Year), 149, 140, "%04u", 2025, 2100, true},
        {MENU_FIELD(d.Month), 240, 140, "%02u", 1, 12, false},
        {MENU_FIELD(d.Day), 291, 140, "%02u", 1, 31, false},  // any month may take a 31st
        {MENU_FIELD(d.Hour), 168, 180, "%02u", 0, 23, false},
        {MENU_FIELD(d.Minute), 220, 180, "%02u", 0, 59, true},
        {MENU_FIELD(d.Second), 272, 180, "%02u", 0, 59, true},
    };

    DrawTitleBar("TIMERS SETUP", "SET UTC DATE & TIME");
    DrawString(240, 76, "USE THE ROTARY CONTROL", 10, AlignCentre, ColourWhite);
    DrawString(240, 94, "TO SET THE DATE & TIME", 10, AlignCentre, ColourWhite);
    for (std::uint8_t i = 0; i < DateFieldCount; ++i) {
        char text[8];
        std::snprintf(text, sizeof text, fields[i].format, static_cast<unsigned>(fields[i].field.Read()));
        DrawString(fields[i].x, fields[i].y, text, 20, AlignLeft, i == MenuCursor ? ColourRed : ColourWhite);
    }
    DrawString(228, 140, "/", 20, AlignLeft, ColourWhite);
    DrawString(281, 140, "/", 20, AlignLeft, ColourWhite);
    DrawString(208, 180, ":", 20, AlignLeft, ColourWhite);
    DrawString(260, 180, ":", 20, AlignLeft, ColourWhite);
    DrawSoftKeyBar(SoftKeyBarBack);

    const std::uint8_t key = KeyEvent;
    KeyEvent = KeyNone;
    switch (key) {
        case KeySoft1:
            ExitToRunTimeScreen();
            break;
        case KeySoft2:
            ReturnToTimersSetup(TimersRowDateTime);
            break;
        case KeyKnobPress:
            if (MenuCursor + 1 < DateFieldCount) {
                ++MenuCursor;
            } else {
                EditMode = 0;
                ReturnToTimersSetup(TimersRowDateTime);
            }
            break;
        case KeyKnobPlus:
        case KeyKnobMinus:
            if (MenuCursor < DateFieldCount) fields[MenuCursor].field.Write(StepDateField(fields[MenuCursor], key));
            break;
        default:
            break;
    }
}
