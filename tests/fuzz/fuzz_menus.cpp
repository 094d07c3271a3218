// Drives the whole menu system with a run of arbitrary keys and slow ticks over an arbitrary settings
// record, menu state, counters and records: the run-time screen with its quick menus and popups, the
// tile menus and every screen they open, the card's included. The sanitizers judge the bounds; the
// target itself checks that CurrentScreen and PopupMenuHandler always hold a handler of the unit.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/menus/analog_input_setup.h"
#include "display/menus/analog_records.h"
#include "display/menus/ecu_gps_setup.h"
#include "display/menus/egt_cht_setup.h"
#include "display/menus/flight_log.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/fuel_setup.h"
#include "display/menus/hobbs_screens.h"
#include "display/menus/info_browser.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/min_max_popup.h"
#include "display/menus/misc_setup.h"
#include "display/menus/quick_menus.h"
#include "display/menus/rpm_setup.h"
#include "display/menus/runtime_popups.h"
#include "display/menus/sender_calibration.h"
#include "display/menus/tank_setup.h"
#include "display/menus/timers_setup.h"
#include "display/menus/volts_oat_map_setup.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "simulator/system_tick.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzz_unit.h"

namespace {

// Every screen the menus can install; a screen added to the menus belongs here.
const ScreenHandler KnownScreens[] = {
    RunTimeScreen,         InsertSdCardScreen,  MainMenuScreen,         EmsSetupScreen,
    SensorInfoScreen,      DataRecordingSetupScreen, MessageDoneScreen, FlightLogScreen,
    GpsSetupScreen,        TimersSetupScreen,   MiscSetupScreen,        Rpm1SetupScreen,
    Rpm2SetupScreen,       EgtSetupScreen,      ChtSetupScreen,         FuelSetupScreen,
    MapSetupScreen,        VoltsSetupScreen,    OatSetupScreen,         AnalogChannelSetupScreen,
    CurrentSetupScreen,    EcuSetupScreen,      FuelPressureSetupScreen, CalibrateSenderScreen,
    ZeroAnalogCurrentScreen, ZeroCurrentScreen, InvalidSettingsFileScreen,
    Tank1SetupScreen,      Tank2SetupScreen,    Tank1CalibrateScreen,   Tank2CalibrateScreen,
    SlopeErrorScreen,      UtcDateTimeScreen,   EnterHobbsCodeScreen,   EnterCurrentCodeScreen,
    EnterNewCodeScreen,    ConfirmNewCodeScreen, HobbsCodeResultScreen, HobbsTimeScreen,
    MaintenanceTimerScreen, AircraftRegistrationScreen, InformationScreen, EnterSerialNumberScreen,
    ViewFlightLogScreen,   EraseFlightLogScreen, NoFilesScreen,
};

// Every popup the run-time screen can draw.
const ScreenHandler KnownPopups[] = {
    QuickMenuPopup,       ShortQuickMenuPopup, InfoQuickMenuPopup, MinMaxPopup,        TimerPopup,
    LeanModePopup,        CruiseModePopup,     FuelRefillTank1Popup, FuelRefillTank2Popup, FuelTotalsPopup,
    CruisingSpeedPopup,   BacklightPopup,      InfoFileListPopup,
};

template <std::size_t Count>
bool Known(const ScreenHandler (&list)[Count], ScreenHandler handler) {
    return std::find(std::begin(list), std::end(list), handler) != std::end(list);
}

// Menu state and the values the popups show, filled from the bytes after the keys.
struct MenuState {
    std::uint8_t screen, popup, runTimePage, popupMenuSeconds;
    std::uint8_t menuCursor, menuFirstRow, editMode, editCharIndex, quickMenuItemCount, analogInput;
    std::uint16_t editStep;
    std::uint8_t editDigits[EditDigitCount];
    std::uint8_t timerRunning, timerCountsUp, leanModeOn, cruiseModeOn, flightInProgress, gpsFixValid;
    std::uint8_t fuelSystemCode, magCheckSeconds, sdCard;
    std::uint8_t infoFolderMode, infoKeyCount;
    std::uint16_t infoListPosition, infoFileCount, flightLogViewRow;
    std::uint32_t timerValue, timerPreset;
    std::int16_t fuelLevel1, fuelLevel2;
    std::int16_t tempChannel[TemperatureChannelCount];
    TCounterBlock counters;
    TMinMaxRecords records;
};

void Apply(const MenuState& in) {
    CurrentScreen = KnownScreens[in.screen % std::size(KnownScreens)];
    PopupMenuHandler = KnownPopups[in.popup % std::size(KnownPopups)];
    ReturnScreen = nullptr;
    RunTimePage = in.runTimePage % RunTimePageCount;
    PopupMenuSeconds = in.popupMenuSeconds;
    MenuCursor = in.menuCursor;
    MenuFirstRow = in.menuFirstRow;
    EditMode = in.editMode;
    EditCharIndex = in.editCharIndex;
    EditStep = in.editStep;
    std::memcpy(EditDigits, in.editDigits, sizeof EditDigits);
    QuickMenuItemCount = in.quickMenuItemCount;
    SelectAnalogInput(in.analogInput);
    TimerRunning = in.timerRunning;
    TimerCountsUp = in.timerCountsUp;
    LeanModeOn = in.leanModeOn;
    CruiseModeOn = in.cruiseModeOn;
    FlightInProgress = in.flightInProgress;
    GpsFixValid = in.gpsFixValid;
    FuelSystemCode = in.fuelSystemCode;
    MagCheckSeconds = in.magCheckSeconds;
    SdCardPresent = SdCardMounted = in.sdCard & 1;
    InfoFolderMode = in.infoFolderMode;
    InfoKeyCount = in.infoKeyCount;
    InfoListPosition = in.infoListPosition;
    InfoFileCount = in.infoFileCount;
    FlightLogViewRow = in.flightLogViewRow;
    TimerValue = in.timerValue;
    TimerPreset = in.timerPreset;
    FuelLevel1 = in.fuelLevel1;
    FuelLevel2 = in.fuelLevel2;
    std::memcpy(TempChannel, in.tempChannel, sizeof TempChannel);
    CounterBlock = in.counters;
    MinMaxRecords = in.records;
}

// The card's screens save and recall the settings and list and read pictures and checklists: they
// work in a card folder of the target's own, with two of each.
void UseCardOfOwn() {
    if (chdir(FolderOfOwn().c_str()) != 0) __builtin_trap();
    const std::uint8_t picture[] = {2, 0, 2, 0, 0x84, ColourWhite};
    const char checklist[] = "FUEL ON\r\nMAGS BOTH\n";
    for (const char* folderName : {"SDCARD", "SDCARD/INFOPAGE", "SDCARD/CHECKLST"}) mkdir(folderName, 0700);
    const auto write = [](const char* path, const void* bytes, std::size_t size) {
        if (std::FILE* file = std::fopen(path, "wb")) {
            std::fwrite(bytes, 1, size, file);
            std::fclose(file);
        }
    };
    for (const char* name : {"SDCARD/INFOPAGE/ONE.RLP", "SDCARD/INFOPAGE/two.rlp"})
        write(name, picture, sizeof picture);
    for (const char* name : {"SDCARD/CHECKLST/ONE.ECL", "SDCARD/CHECKLST/TWO.ECL"})
        write(name, checklist, sizeof checklist - 1);
}

// Links up, as the run loop's frames keep them: the lost-link crosses over gauges at arbitrary places
// belong to the gauges' fuzz target, and they make a frame slow.
void KeepLinksUp() {
    SensorLinkOk = 1;
    EcuLinkOk = 1;
    EcuLinkWatchdog = 3;
    RotaxDataOk = 1;
}

}  // namespace

// The unit's state that an input may change: the menu state and the settings record.
struct UnitImage {
    MenuState state;
    TSettingsRecord settings;
};

// The input: a count of frames (up to 32) and that many key codes, then any number of three-byte
// patches (a 16-bit offset into UnitImage, a byte) over the factory settings and a zero menu state.
// So short inputs already move through a usual unit, and longer ones reach any settings record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TSettingsRecord factory = [] {
        UseCardOfOwn();
        LoadFactoryDefaults();
        return SettingsRecord;
    }();
    if (size == 0) return 0;
    constexpr std::size_t MaxFrames = 32;
    const std::size_t frames = std::min<std::size_t>(data[0] % (MaxFrames + 1), size - 1);
    const std::uint8_t* keys = data + 1;

    static UnitImage image;
    image.state = {};
    image.settings = factory;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&image);
    for (std::size_t at = 1 + frames; at + 3 <= size; at += 3)
        bytes[(data[at] | data[at + 1] << 8) % sizeof image] = data[at + 2];

    UseFrameOfOwn();
    SettingsRecord = image.settings;
    Apply(image.state);
    KeepLinksUp();

    // Each frame by its code modulo 16: 0 to 8 the key (0 none), 9 to 12 a code that means nothing
    // to the unit, 13 to 15 a slow tick (the popups' time-out, the user timer) before a frame.
    for (std::size_t i = 0; i < frames; ++i) {
        const std::uint8_t code = keys[i] % 16;
        if (code <= KeyKnobMinus) {
            KeyEvent = code;
        } else if (code <= 12) {
            KeyEvent = static_cast<std::uint8_t>(9 + keys[i] / 16 * 16 % 247);
        } else {
            KeyEvent = KeyNone;
            for (int event = 0; event < 20; ++event) SystemTick();
            KeepLinksUp();
        }
        CurrentScreen();
        if (!Known(KnownScreens, CurrentScreen)) __builtin_trap();
        if (PopupMenuHandler != nullptr && !Known(KnownPopups, PopupMenuHandler)) __builtin_trap();
    }
    return 0;
}
