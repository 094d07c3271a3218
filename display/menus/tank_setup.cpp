/*
 * Builds both tanks' setup and calibration screens from one table of per-tank texts and handlers,
 * so TankSetup, TankCalibrate and CheckTankCalibration serve either tank by index 0 or 1. The
 * setup screen lays out its rows each frame from the tank's mode and the fuel unit, and its
 * CALIBRATE TANK row opens the calibration screen in SENDER mode. BACK and EXIT of calibration
 * both pass through CheckTankCalibration. It saves the settings only when the six readings run one
 * way; otherwise it shows SLOPE ERROR, which returns to the calibration screen.
 */
#include "display/menus/tank_setup.h"

#include <cstdio>

#include "display/draw.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/menus/fuel_setup.h"
#include "display/menus/list_screen.h"
#include "display/picture.h"
#include "display/pictures/pictures.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"

std::uint8_t TankCalibrationMode = CalibrationBySender;
// Set by CheckTankCalibration just before SLOPE ERROR shows, so the message goes back to the
// calibration screen whose table failed.
ScreenHandler SlopeErrorReturnScreen = nullptr;

namespace {

constexpr std::uint8_t CalibrationPoints = 6;  // at 0, 20, 40, 60, 80 and 100 % of the tank
constexpr std::uint8_t CalibrateRowCount = 1 + CalibrationPoints;
// The mode row, the five rows of a tank that is not OFF, the two SENDER rows and the litre
// resolution row: 1 + 5 + 2 + 1.
constexpr std::uint8_t SetupRowCount = 9;     // the most: a SENDER tank in litres
// The index of CALIBRATE TANK in TankSetup's layout: mode, size, alarm switch, low alarm, low
// caution and add to range fill rows 0..5 before it.
constexpr std::uint8_t CalibrateTankRow = 6;  // on the setup screen in SENDER mode
constexpr std::int64_t MaxTankSize = 999;
constexpr std::int64_t MaxSenderReading = 4096;

const char CalibrationModeTexts[2][7] = {"SENDER", "MANUAL"};

TFuelSettings& Fuel() { return SettingsRecord.FuelSettings; }

// Amounts count whole litres, tenths of a litre or tenths of a gallon.
bool WholeLitres() { return !GallonFuelUnit() && Fuel().LitreResolution == 0; }

// Amounts are held in whole litres or in tenths. In tenths, 123 shows as "12.3L", as "12.3G" for
// tank 1 in gallons, and as "12.3" for tank 2 in gallons.
void FormatAmount(MenuValueText& out, std::int64_t amount, const char* gallonLetter) {
    if (WholeLitres())
        std::snprintf(out, sizeof out, "%dL", static_cast<int>(amount));
    else
        std::snprintf(out, sizeof out, "%.1f%s", amount * 0.1, GallonFuelUnit() ? gallonLetter : "L");
}

// What differs between the two tanks' screens.
struct Tank {
    const char* setupTitle;
    const char* modeLabel;
    const char* filterLabel;
    const char* calibrateTitle;
    const char* adcFormat;
    ValueFormatter amount;  // tank 2 shows gallons without their letter
    ScreenHandler setupScreen;
    ScreenHandler calibrateScreen;
    void (*openCalibration)();
    void (*calibrationExit)();
    void (*calibrationBack)();
};

// Every opening starts in SENDER mode with the cursor on the MODE row.
void OpenCalibration(ScreenHandler calibrateScreen) {
    TankCalibrationMode = CalibrationBySender;
    CurrentScreen = calibrateScreen;
    MenuCursor = 0;
}

// Index 0 and 1 match the tank argument that TankSetup, TankCalibrate and CheckTankCalibration
// take.
const Tank Tanks[2] = {
    {
        .setupTitle = "TANK 1 SETUP",
        .modeLabel = "TANK 1: ",
        .filterLabel = "TANK FILTER: ",
        .calibrateTitle = "TANK 1 CALIBRATE",
        .adcFormat = "TANK 1 ADC: %u ",
        .amount = [](MenuValueText& out, std::int64_t v) { FormatAmount(out, v, "G"); },
        .setupScreen = Tank1SetupScreen,
        .calibrateScreen = Tank1CalibrateScreen,
        .openCalibration = [] { OpenCalibration(Tank1CalibrateScreen); },
        .calibrationExit = [] { CheckTank1Calibration(1); },
        .calibrationBack = [] { CheckTank1Calibration(0); },
    },
    {
        .setupTitle = "TANK 2 SETUP",
        .modeLabel = "TANK 2: ",
        .filterLabel = "FILTER: ",
        .calibrateTitle = "TANK 2 CALIBRATE",
        .adcFormat = "TANK 2 ADC: %u ",
        .amount = [](MenuValueText& out, std::int64_t v) { FormatAmount(out, v, ""); },
        .setupScreen = Tank2SetupScreen,
        .calibrateScreen = Tank2CalibrateScreen,
        .openCalibration = [] { OpenCalibration(Tank2CalibrateScreen); },
        .calibrationExit = [] { CheckTank2Calibration(1); },
        .calibrationBack = [] { CheckTank2Calibration(0); },
    },
};

TankSettings& TankRecord(std::uint8_t tank) { return tank == 0 ? Fuel().Tank1Settings : Fuel().Tank2Settings; }
FieldRef ModeField(std::uint8_t tank) { return tank == 0 ? MENU_FIELD(Fuel().Tank1Mode) : MENU_FIELD(Fuel().Tank2Mode); }
FieldRef AddToRangeField(std::uint8_t tank) {
    return tank == 0 ? MENU_FIELD(Fuel().Tank1AddToRange) : MENU_FIELD(Fuel().Tank2AddToRange);
}
// The live sender reading of each tank, shown on the calibration screen and copied into a point in
// SENDER mode.
std::uint16_t SenderReading(std::uint8_t tank) { return tank == 0 ? FuelLevelAdc1 : FuelLevelAdc2; }

void TankSetup(std::uint8_t tank) {
    const Tank& t = Tanks[tank];
    TankSettings& record = TankRecord(tank);
    const ListScreen screen{
        .group = "FUEL SETUP",
        .title = t.setupTitle,
        .back = ReturnToFuelSetup,
        .exit = [] { ExitToRunTimeScreen(); ClassifyFuelSystem(); },
        .drawExtras = DrawFuelStepHint,
    };
    // The amounts stay within the size through these edits only: a smaller size later leaves them.
    const EditRule amountRule = WrapRule(0, record.Size, ByEditStep);
    const std::int64_t mode = ModeField(tank).Read();

    // Rows apply by the mode that this frame starts with; a new mode lays them out from the next.
    MenuItem items[SetupRowCount];
    std::uint8_t count = 0;
    items[count++] = OptionItem(t.modeLabel, ModeField(tank), TankModeTexts);
    // A tank that is OFF shows only its mode row; SENDER adds CALIBRATE TANK and the filter, so
    // count runs from 1 up to 9.
    if (mode != TankOff) {
        items[count++] = NumberItem("TANK SIZE: ", MENU_FIELD(record.Size), WrapRule(0, MaxTankSize, ByEditStep), t.amount)
                             .WithSteps(StepCycle1To100);
        items[count++] = SwitchItem("LOW ALARM: ", MENU_FIELD(record.LowAlarmOn));
        items[count++] = NumberItem("LOW ALARM: ", MENU_FIELD(record.LowAlarm), amountRule, t.amount)
                             .WithSteps(StepCycle1To100);
        items[count++] = NumberItem("LOW CAUTION: ", MENU_FIELD(record.LowCaution), amountRule, t.amount)
                             .WithSteps(StepCycle1To100);
        items[count++] = OptionItem("ADD TO RANGE: ", AddToRangeField(tank), NoYesTexts, ToggleRule());
    }
    if (mode == TankSender) {
        items[count++] = ActionItem("CALIBRATE TANK", t.openCalibration);
        items[count++] = OptionItem(t.filterLabel, MENU_FIELD(record.Filter), TankFilterTexts);
    }
    // Hidden in gallons, where WholeLitres is false and amounts are always tenths.
    if (mode != TankOff && !GallonFuelUnit())
        items[count++] =
            OptionItem("TANK LITRE RESOLUTION: ", MENU_FIELD(Fuel().LitreResolution), LitreResolutionTexts, ToggleRule());
    RunListScreen(screen, std::span(items, count));
}

// The label of a calibration point: the amount at point × 20 % of the tank size.
void FormatPointLabel(MenuValueText& out, std::uint8_t point, std::int16_t size) {
    const char* unit = GallonFuelUnit() ? "G" : "L";
    // Example: in whole litres, size 50 and point 3 give 3 × 50 × 20 / 100 = 30, shown "30L: ". In
    // tenths, size 500 gives 0.001 × 3 × 20 × 500 = 30.0, shown "30.0L: ". Integer division rounds
    // a whole-litre label down.
    if (WholeLitres())
        std::snprintf(out, sizeof out, "%dL: ", point * size * 20 / 100);
    else
        std::snprintf(out, sizeof out, "%.1f%s: ", 0.001 * point * 20 * size, unit);
}

// SENDER: a push on a point row stores the live sender reading. MANUAL: the push edits the
// reading, which the knob changes by the step.
void TankCalibrate(std::uint8_t tank) {
    const Tank& t = Tanks[tank];
    TankSettings& record = TankRecord(tank);
    // Read once per frame, so a MODE change applies its rules to the point rows from the next
    // frame.
    const bool manual = TankCalibrationMode == CalibrationManual;
    const ListScreen screen{
        .group = t.setupTitle,
        .title = t.calibrateTitle,
        .back = t.calibrationBack,
        .exit = t.calibrationExit,
    };
    // Rebuilt every frame from the tank's current size.
    MenuValueText labels[CalibrationPoints];
    MenuItem items[CalibrateRowCount];
    items[0] = OptionItem("MODE: ", MENU_FIELD(TankCalibrationMode), CalibrationModeTexts, ToggleRule());
    for (std::uint8_t point = 0; point < CalibrationPoints; ++point) {
        FormatPointLabel(labels[point], point, record.Size);
        // MANUAL wraps a reading within 0..4096 by the edit step; SENDER gives the rows no edit
        // rule, so only the push handled below changes them.
        items[point + 1] = NumberItem(labels[point], MENU_FIELD(record.Calibration[point]),
                                      manual ? WrapRule(0, MaxSenderReading, ByEditStep) : NoEditRule())
                               .WithSteps(manual ? StepCycle1To100 : StepCycle{});
    }

    // The rows, chrome, step hint and ADC line are all drawn before any key of this frame is
    // handled.
    BeginListFrame(screen);
    for (std::uint8_t row = 0; row < CalibrateRowCount; ++row) DrawListItem(items[row], row);
    DrawListChrome(screen, CalibrateRowCount);
    // Shown only on a point row in MANUAL; any EditStep other than 10 or 100 is shown as "X1".
    if (manual && MenuCursor != 0)
        DrawStepHintText(EditStep == 10 ? "X10" : EditStep == 100 ? "X100" : "X1");
    char adc[32];
    std::snprintf(adc, sizeof adc, t.adcFormat, static_cast<unsigned>(SenderReading(tank)));
    DrawString(100, 200, adc, 10, AlignLeft, ColourRed);

    // In SENDER, a push on a point row copies the live reading into point MenuCursor - 1, because
    // row 0 is MODE. The event is then cleared, so ListItemKey and ListScreenKeys do not also act
    // on the same push.
    if (KeyEvent == KeyKnobPress && !manual && MenuCursor >= 1 && MenuCursor < CalibrateRowCount) {
        record.Calibration[MenuCursor - 1] = static_cast<std::int16_t>(SenderReading(tank));
        KeyEvent = KeyNone;
    }
    if (MenuCursor < CalibrateRowCount) ListItemKey(items[MenuCursor], MenuCursor);
    ListScreenKeys(screen, CalibrateRowCount);
}

// A table runs one way when every reading lies strictly beyond the one before: rising when the
// first is not above the last, else falling. Equal neighbours make it bad.
bool CalibrationRunsOneWay(const TankSettings& record) {
    // Equal first and last readings count as rising and then always fail, since six strictly
    // rising readings cannot end where they started. Example: 100, 300, 500, 700, 900, 1000 runs
    // one way, and so does the same list in reverse; 100, 300, 300, ... does not.
    const bool rising = record.Calibration[0] <= record.Calibration[CalibrationPoints - 1];
    for (std::uint8_t i = 0; i + 1 < CalibrationPoints; ++i) {
        const std::int16_t a = record.Calibration[i];
        const std::int16_t b = record.Calibration[i + 1];
        if (rising ? a >= b : a <= b) return false;
    }
    return true;
}

// On a bad table nothing is saved, but the edited readings stay in the record, so the calibration
// screen reopens on the same values.
void CheckTankCalibration(std::uint8_t tank, std::uint8_t exit) {
    if (!CalibrationRunsOneWay(TankRecord(tank))) {
        SlopeErrorReturnScreen = CurrentScreen;
        CurrentScreen = SlopeErrorScreen;
        return;
    }
    // Saved before either path leaves, so BACK and EXIT both keep a good table.
    SaveSettingsHook();
    if (exit == 1) {
        ClassifyFuelSystem();
        ExitToRunTimeScreen();
    } else {
        // Back on the row that opened the calibration screen, which exists only in SENDER mode.
        CurrentScreen = Tanks[tank].setupScreen;
        MenuCursor = CalibrateTankRow;
        EditMode = 0;
    }
}

}  // namespace

void Tank1SetupScreen() { TankSetup(0); }
void Tank2SetupScreen() { TankSetup(1); }
void Tank1CalibrateScreen() { TankCalibrate(0); }
void Tank2CalibrateScreen() { TankCalibrate(1); }
void CheckTank1Calibration(std::uint8_t exit) { CheckTankCalibration(0, exit); }
void CheckTank2Calibration(std::uint8_t exit) { CheckTankCalibration(1, exit); }

void DrawFuelStepHint() {
    if (MenuCursor != 1 && MenuCursor != 3 && MenuCursor != 4) return;
    // Whole litres show the steps 1, 10 and 100 as they are; tenths show the same steps as 0.1, 1
    // and 10.
    DrawStepHintOf(WholeLitres() ? StepHintTexts{"X1", "X10", "X100", nullptr}
                                 : StepHintTexts{"X0.1", "X1", "X10", nullptr});
}

void SlopeErrorScreen() {
    DrawMessageTitleBar();
    DrawImage(60, 115, DoneIcon);
    DrawString(260, 120, "SLOPE ERROR", 20, AlignCentre, ColourWhite);
    ReturnOnAnyKey(SlopeErrorReturnScreen);
}
