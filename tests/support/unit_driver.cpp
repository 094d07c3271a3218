#include "tests/support/unit_driver.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "display/fuel.h"
#include "display/gauges/magneto_check.h"
#include "display/inputs.h"
#include "display/menus/analog_records.h"
#include "display/menus/flight_log.h"
#include "display/menus/info_browser.h"
#include "display/menus/menu_framework.h"
#include "display/menus/misc_setup.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/unit_state.h"
#include "simulator/system_tick.h"

namespace testsupport {

void ResetUnitState() {
    MenuCursor = 0;
    MenuFirstRow = 0;
    EditMode = 0;
    EditStep = 1;
    EditCharIndex = 0;
    std::fill(std::begin(EditDigits), std::end(EditDigits), std::uint8_t{0});
    CodeScratch = 0;
    SelectAnalogInput(0);
    InfoKeyCount = 0;
    FlightLogViewRow = 0;
    InfoFolderMode = InfoFolderPictures;
    InfoFileCount = 0;
    InfoDirEntryCount = 0;
    InfoListPosition = 0;
    std::memset(InfoFileNames, 0, sizeof InfoFileNames);
    std::memset(ChecklistLines, 0, sizeof ChecklistLines);
    ChecklistLineCount = 0;
    ChecklistSelectedLine = 0;

    KeyEvent = KeyNone;
    ReturnScreen = nullptr;
    PopupMenuHandler = nullptr;
    PopupMenuSeconds = 0;
    TempView = 0;
    EcuFaultPage = 0;
    EcuFaultPageCount = 0;
    MagCheckSeconds = 0;
    Rpm1AtMagCheck = 0;
    Rpm2AtMagCheck = 0;
    TimerValue = 0;
    TimerPreset = 0;
    TimerRunning = 0;
    TimerCountsUp = 0;
    LeanModeOn = 0;
    CruiseModeOn = 0;
    FlightInProgress = 0;
    FlightSeconds = 0;
    SensorUnitData = {};
    UlPowerData = {};
    ClearLiveValues();

    FuelBookingDue = 0;
    BlinkCounter = 0;
    SlowTickCounter = 0;
    BlinkPhase = 0;
    FuelBookingPhase = 0;
}

UnitDriver::UnitDriver() {
    AllocateFrameBuffer();
    ResetUnitState();
    On();
}

void UnitDriver::On() {
    loop_.Start();
    while (loop_.State() == RunState::StartScreen1 || loop_.State() == RunState::StartScreen2) {
        KeyEvent = KeyNone;
        PressKey(KeySoft1);
        loop_.Step();
    }
}

void UnitDriver::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        recorder_.Clear();
        loop_.Step();
    }
}

void UnitDriver::Press(std::uint8_t key) {
    EXPECT_TRUE(PressKey(key)) << "key " << int{key} << " dropped: key " << int{KeyEvent} << " still pending";
    Frame();
}

void UnitDriver::Press(std::initializer_list<std::uint8_t> keys) {
    for (const std::uint8_t key : keys) Press(key);
}

void UnitDriver::Tick(int events) {
    for (int i = 0; i < events; ++i) SystemTick();
}

std::vector<std::string> UnitDriver::TextsIn(Rect area) const {
    std::vector<std::string> texts;
    for (const DrawnText& call : recorder_.Calls())
        if (call.x >= area.x0 && call.x <= area.x1 && call.y >= area.y0 && call.y <= area.y1)
            texts.push_back(call.text);
    return texts;
}

}  // namespace testsupport
