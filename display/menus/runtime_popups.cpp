/*
 * Runs the popups that the quick menus open over the run-time page: timer, lean and cruise mode,
 * fuel refill, fuel totals, cruising speed and backlight. Each is a per-frame handler installed in
 * PopupMenuHandler. It draws its box, reads one key, edits a global or the settings record, and
 * closes itself by zeroing PopupMenuSeconds. The numeric popups share the digit cells: an Open
 * function loads a value into them and sets MenuCursor to the first cell. After that, pushes step
 * through the cells and turns change the selected digit. Most handlers refill PopupMenuSeconds
 * each frame, so they stay up until a key closes them.
 */
#include "display/menus/runtime_popups.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <limits>

#include "display/draw.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/menus/menu_framework.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

// The amount being entered for each tank, in the fuel unit (tenths for gallons). RefillTank refers
// to these, so the entry survives between frames.
std::uint32_t RefillAmount1 = 0;
std::uint32_t RefillAmount2 = 0;

// Index 0 is used while a mode is off and index 1 while it is on, so the soft key names the state
// a push switches to.
const char OnOffTexts[2][4] = {"ON", "OFF"};

namespace {

constexpr std::uint8_t PopupSeconds = 10;

void ClosePopup() { PopupMenuSeconds = 0; }

// A black box with a white frame, and the three centred lines of a knob prompt in it.
void DrawPopupBox(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1) {
    FillBox(x0, y0, x1, y1, ColourBlack);
    DrawRect(x0, y0, x1, y1, ColourWhite);
}

void DrawPrompt(const char* line1, const char* line2, const char* line3) {
    DrawString(240, 85, line1, ListFont, AlignCentre, ColourWhite);
    DrawString(240, 105, line2, ListFont, AlignCentre, ColourWhite);
    DrawString(240, 125, line3, ListFont, AlignCentre, ColourWhite);
}

// Any non-zero flag counts as set and flips to 0.
std::uint8_t Flip(std::uint8_t flag) { return flag == 0 ? 1 : 0; }

// The knob on a three-digit entry: the push moves on to the next digit, a turn changes the selected
// one. Returns whether the digits changed.
bool ThreeDigitEntryKey(std::uint8_t key) {
    // A push moves MenuCursor on to the next of three cells. A turn counts only while the cursor
    // is on a cell and StepDigitCell reports a change.
    if (key == KeyKnobPress) {
        NextDigitCell(3);
        return false;
    }
    return (key == KeyKnobPlus || key == KeyKnobMinus) && MenuCursor < 3 && StepDigitCell(key);
}

// ---- Timer ----

constexpr std::uint32_t LongestTimerPreset = 9 * 3600 + 59 * 60 + 59;  // 9:59:59, all five digits show
constexpr std::uint8_t TimerDigits = 5;

// The cells are hours, tens of minutes, minutes, tens of seconds and seconds. Digits 1 2 3 4 5
// give 3600 + 1200 + 180 + 40 + 5 = 5025 s, shown as 1:23:45.
std::uint32_t TimerPresetFromDigits() {
    const std::uint8_t* d = EditDigits;
    return d[0] * 3600u + d[1] * 600u + d[2] * 60u + d[3] * 10u + d[4];
}

// ---- Lean and cruise ----

// Each EGT/CHT channel's reference := its present temperature, the deviations cleared.
void TakeTemperatureReferences(bool lean) {
    for (std::uint8_t i = 0; i < TemperatureChannelCount; ++i) {
        LeanPeak[i] = TempChannel[i];
        LeanDelta[i] = 0;
        // Lean mode also clears each channel's order and restarts the peak count at 1; cruise mode
        // keeps them.
        if (lean) LeanOrder[i] = 0;
    }
    if (lean) LeanPeakCount = 1;
}

// own and other are the two mode flags. Soft key 1 or a push closes the popup, soft key 2 toggles
// own and closes it, and any other key refills PopupMenuSeconds.
void ModePopup(const char* title, std::uint8_t& own, std::uint8_t& other, bool lean) {
    DrawPopupSoftKeyBar(title, "EXIT", OnOffTexts[own == 0 ? 0 : 1], "", "", "");
    switch (TakeKey()) {
        case KeySoft1:
        case KeyKnobPress:
            ClosePopup();
            break;
        case KeySoft2:
            other = 0;  // lean and cruise exclude each other
            if (own == 0) {
                own = 1;
                // References are taken only when the mode turns on; turning it off leaves them as
                // they were.
                TakeTemperatureReferences(lean);
            } else {
                own = 0;
            }
            TempView = 0;  // the main page shows the bar graph
            ClosePopup();
            break;
        default:
            PopupMenuSeconds = PopupSeconds;
            break;
    }
}

// ---- Fuel refill ----

struct RefillTank {
    // Level, size and k-factor are copied fresh each frame. amount and remaining are references,
    // so writes reach RefillAmount and the counter block.
    std::int16_t level;
    std::uint32_t& amount;
    std::int16_t size;
    std::uint16_t kFactor;
    std::uint32_t& remaining;
    const char* title;
    const char* prompt;
};

RefillTank Tank1() {
    const TFuelSettings& f = SettingsRecord.FuelSettings;
    return {FuelLevel1, RefillAmount1, f.Tank1Settings.Size, f.KFactor1, CounterBlock.FuelRemaining1,
            "TANK 1", "ENTER YOUR FUEL LEVEL 1"};
}

RefillTank Tank2() {
    const TFuelSettings& f = SettingsRecord.FuelSettings;
    return {FuelLevel2, RefillAmount2, f.Tank2Settings.Size, f.KFactor2, CounterBlock.FuelRemaining2,
            "TANK 2", "ENTER YOUR FUEL LEVEL 2"};
}

// The digits show the level as far as three digits can; the amount starts at the level itself.
void OpenRefill(const RefillTank& tank, ScreenHandler popup) {
    MenuCursor = 0;
    // A negative level starts at 0. The level fills three cells from cell 0, and the amount equals
    // it until a turn changes the digits.
    LoadDigitCells(static_cast<std::uint32_t>(std::max<std::int16_t>(tank.level, 0)), 0, 3);
    tank.amount = static_cast<std::uint32_t>(std::max<std::int16_t>(tank.level, 0));
    PopupMenuHandler = popup;
}

// EXIT: the amount, at most the tank's size, becomes the tank's remaining fuel in flow pulses.
void StoreRefill(const RefillTank& tank) {
    // A negative size counts as 0, so the amount is held within 0..size. For example, size 40 and
    // amount 55 store 40.
    const std::int64_t size = std::max<std::int16_t>(tank.size, 0);
    if (static_cast<std::int64_t>(tank.amount) > size) tank.amount = static_cast<std::uint32_t>(size);
    // The 64-bit product and the clamp to the 32-bit maximum keep a large k-factor scale from
    // wrapping. For gallons, 25.0 G is amount 250, and the stored pulses are a tenth of scale ×
    // 250.
    const std::uint64_t pulses = std::uint64_t{FlowUnitScale(tank.kFactor)} * tank.amount;
    const std::uint64_t remaining = GallonFuelUnit() ? pulses / 10 : pulses;  // gallons are entered in tenths
    tank.remaining = static_cast<std::uint32_t>(std::min<std::uint64_t>(remaining, std::numeric_limits<std::uint32_t>::max()));
    SaveFuelStateHook();
}

// Returns whether the refill was stored (EXIT or FULL).
bool RefillPopup(const RefillTank& tank) {
    // Refilled every frame, so the refill popup never times out.
    PopupMenuSeconds = PopupSeconds;
    DrawPopupSoftKeyBar(tank.title, "EXIT", "FULL", "", "", "");
    DrawPopupBox(125, 80, 355, 190);
    DrawPrompt("USE THE ROTARY", "CONTROL TO MANUALLY", tank.prompt);
    const bool litres = !GallonFuelUnit();
    // Gallons always, and litres at resolution 1, use the point form (253 shows as 25.3); other
    // litres are shown whole.
    if (!litres || SettingsRecord.FuelSettings.LitreResolution == 1)
        DrawDecimalDigits();
    else
        DrawIntegerDigits();
    DrawString(280, 157, litres ? "L" : "G", 12, AlignLeft, ColourWhite);

    const std::uint8_t key = TakeKey();
    // Turns write the digits' value straight into the amount; a push only moves to the next cell.
    if (ThreeDigitEntryKey(key)) tank.amount = DigitCellsValue(0, 3);
    // Only EXIT (soft 1) and FULL (soft 2) store. FULL replaces the typed amount with the tank
    // size.
    if (key != KeySoft1 && key != KeySoft2) return false;
    if (key == KeySoft2) tank.amount = static_cast<std::uint32_t>(std::max<std::int16_t>(tank.size, 0));  // FULL
    StoreRefill(tank);
    return true;
}

// ---- Fuel totals ----

// A used-fuel total in the fuel unit, whole or in tenths as the unit shows it.
std::int64_t FuelQuantity(std::uint32_t total, std::uint16_t kFactor) {
    // The reverse of StoreRefill's scaling: the used-pulse total divided by the k-factor's unit
    // scale.
    return total / NonZeroDivisor(FlowUnitScale(kFactor));
}

void DrawTotalLine(std::uint16_t labelY, const char* label, std::int64_t quantity) {
    char text[32];
    if (GallonFuelUnit())
        std::snprintf(text, sizeof text, "%.1f G", 0.1 * quantity);
    else if (SettingsRecord.FuelSettings.LitreResolution == 1)
        std::snprintf(text, sizeof text, "%.1f L", 0.1 * quantity);
    else
        std::snprintf(text, sizeof text, "%" PRId64 " L", quantity);
    DrawString(150, labelY, label, ListFont, AlignLeft, ColourSilver);
    // The value sits 13 pixels above the label's y, in the larger font.
    DrawString(220, static_cast<std::uint16_t>(labelY - 13), text, 16, AlignLeft, ColourWhite);
}

bool AnyOf(std::uint8_t code, std::initializer_list<std::uint8_t> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// ---- Cruising speed ----

constexpr std::uint16_t CruisingSpeedDigitX[3] = {195, 215, 235};

}  // namespace

// ---- Timer ----

void OpenTimerPopup() {
    // Caps a preset beyond 9:59:59, which five cells cannot show. For example, 5025 s loads 1 into
    // cell 0, 23 into cells 1–2 and 45 into cells 3–4.
    const std::uint32_t preset = std::min(TimerPreset, LongestTimerPreset);
    LoadDigitCells(preset / 3600, 0, 1);
    LoadDigitCells(preset % 3600 / 60, 1, 2);
    LoadDigitCells(preset % 60, 3, 2);
    PopupMenuHandler = TimerPopup;
    MenuCursor = 0;
}

void TimerPopup() {
    PopupMenuSeconds = PopupSeconds;
    DrawPopupSoftKeyBar("TIMER", "EXIT", TimerCountsUp == 0 ? "UP" : "DOWN", TimerRunning == 0 ? "START" : "STOP",
                        "RESET", "");
    DrawPopupBox(150, 80, 330, 190);
    DrawPrompt("USE THE ROTARY", "CONTROL TO ADJUST", "THE TIMER");
    constexpr std::uint16_t digitX[TimerDigits] = {180, 210, 230, 260, 280};
    for (std::uint8_t cell = 0; cell < TimerDigits; ++cell) DrawDigitCell(cell, digitX[cell], 150, 16, AlignLeft);
    // The colons fall between cells 0 and 1 and between cells 2 and 3.
    DrawString(197, 150, ":", 16, AlignLeft, ColourWhite);
    DrawString(247, 150, ":", 16, AlignLeft, ColourWhite);

    const std::uint8_t key = TakePopupKey();
    switch (key) {
        case KeySoft2:
            // Soft keys 2 and 3 flip the direction and the running state; soft key 4 reloads the
            // counted value from the preset.
            TimerCountsUp = Flip(TimerCountsUp);
            break;
        case KeySoft3:
            TimerRunning = Flip(TimerRunning);
            break;
        case KeySoft4:
            TimerValue = TimerPreset;  // neither starts nor stops the timer
            break;
        case KeyKnobPress:
            NextDigitCell(TimerDigits);
            break;
        // A turn stores the new preset at once; TimerValue changes only by RESET.
        case KeyKnobPlus:
        case KeyKnobMinus:
            // Tens of minutes and of seconds run 0..5, the other digits 0..9.
            if (MenuCursor < TimerDigits && StepDigitCell(key, MenuCursor == 1 || MenuCursor == 3 ? 5 : 9))
                TimerPreset = TimerPresetFromDigits();
            break;
        default:
            break;
    }
}

// ---- Lean and cruise modes ----

void LeanModePopup() { ModePopup("LEAN MODE", LeanModeOn, CruiseModeOn, true); }

void CruiseModePopup() { ModePopup("CRUISE MODE", CruiseModeOn, LeanModeOn, false); }

// ---- Digit drawers ----

void DrawDecimalDigits() {
    DrawDigitCell(0, 204, 150, 16, AlignLeft);
    DrawDigitCell(1, 230, 150, 16, AlignCentre);
    DrawString(243, 150, ".", 16, AlignCentre, ColourWhite);
    DrawDigitCell(2, 250, 150, 16, AlignLeft);
}

void DrawIntegerDigits() {
    DrawDigitCell(0, 214, 150, 16, AlignLeft);
    DrawDigitCell(1, 240, 150, 16, AlignCentre);
    DrawDigitCell(2, 250, 150, 16, AlignLeft);
}

// ---- Fuel refill ----

void OpenFuelRefillTank1() { OpenRefill(Tank1(), FuelRefillTank1Popup); }

void OpenFuelRefillTank2() { OpenRefill(Tank2(), FuelRefillTank2Popup); }

// Tank1() is rebuilt each frame, so the size and k-factor follow the settings as they are now.
void FuelRefillTank1Popup() {
    if (!RefillPopup(Tank1())) return;
    // The refill goes on with a second calculated tank.
    if (SettingsRecord.FuelSettings.Tank2Mode == TankCalculated)
        OpenFuelRefillTank2();
    else
        ClosePopup();
}

void FuelRefillTank2Popup() {
    if (RefillPopup(Tank2())) ClosePopup();
}

// ---- Fuel totals ----

void FuelTotalsPopup() {
    PopupMenuSeconds = PopupSeconds;
    DrawPopupSoftKeyBar("FUEL TOTALS", "EXIT", "RESET", "", "", "");
    const TFuelSettings& f = SettingsRecord.FuelSettings;
    const std::uint8_t code = FuelSystemCode;
    // Codes 7 and 10 have two separate flows and get the taller box, with lines labelled TOTAL 1
    // and TOTAL 2.
    const bool twoFlows = code == 7 || code == 10;  // two separate flows: two totals
    FillBox(141, 81, 341, twoFlows ? 183 : 156, ColourBlack);
    DrawRect(140, 80, 340, twoFlows ? 182 : 155, ColourWhite);
    DrawString(240, 90, "FUEL TOTALS", 10, AlignCentre, ColourRed);

    const std::int64_t q1 = FuelQuantity(CounterBlock.FuelUsedTotal1, f.KFactor1);
    const std::int64_t q2 = FuelQuantity(CounterBlock.FuelUsedTotal2, f.KFactor2);
    std::uint16_t y = 127;
    // The first line is flow 1's total, or for codes 8, 12 and 13 the combined flow. Codes 11 and
    // 14 show a line only for a flow that is switched on. For example, a differential flow with q1
    // 120 and q2 30 gives 90, shown as 9.0 G in gallons.
    if (AnyOf(code, {0, 5, 7, 8, 10, 12, 13}) || (AnyOf(code, {11, 14}) && f.Flow1On == 1)) {
        if (AnyOf(code, {8, 12, 13}))  // one combined flow, formed signed: a difference may be negative
            DrawTotalLine(y, "TOTAL:", f.FlowMode == FlowDifferential ? q1 - q2 : q1 + q2);
        else
            DrawTotalLine(y, twoFlows ? "TOTAL 1:" : "TOTAL:", q1);
        // The second line goes 30 pixels below the first, at y 157.
        y += 30;
    }
    if (AnyOf(code, {1, 6, 7, 10}) || (AnyOf(code, {11, 14}) && f.Flow2On == 1))
        DrawTotalLine(y, twoFlows ? "TOTAL 2:" : "TOTAL:", q2);

    // RESET clears both totals and both shown values together and saves the fuel state; the popup
    // stays open.
    if (TakePopupKey() == KeySoft2) {
        CounterBlock.FuelUsedTotal1 = 0;
        CounterBlock.FuelUsedTotal2 = 0;
        FuelUsedShown1 = 0;
        FuelUsedShown2 = 0;
        SaveFuelStateHook();
    }
}

// ---- Cruising speed ----

void OpenCruisingSpeedPopup() {
    MenuCursor = 0;
    // The current speed fills the three cells; turns then write each new value into the setting at
    // once.
    LoadDigitCells(SettingsRecord.FuelSettings.CruisingSpeed, 0, 3);
    PopupMenuHandler = CruisingSpeedPopup;
}

void CruisingSpeedPopup() {
    PopupMenuSeconds = PopupSeconds;
    DrawPopupSoftKeyBar("CRUISING SPEED", "EXIT", "", "", "", "");
    DrawPopupBox(115, 80, 365, 190);
    DrawPrompt("USE THE ROTARY", "CONTROL TO MANUALLY", "ENTER YOUR CRUISING SPEED");
    for (std::uint8_t cell = 0; cell < 3; ++cell) DrawDigitCell(cell, CruisingSpeedDigitX[cell], 150, 16, AlignLeft);
    DrawString(270, 157, OptionText(FuelSpeedUnitTexts, SettingsRecord.FuelSettings.FuelUnit), 12, AlignLeft,
               ColourWhite);

    const std::uint8_t key = TakeKey();
    if (ThreeDigitEntryKey(key))  // the setting changes live
        SettingsRecord.FuelSettings.CruisingSpeed = static_cast<std::uint16_t>(DigitCellsValue(0, 3));
    // Only EXIT saves the settings; the speed already changed in the record while turning.
    if (key == KeySoft1) {
        ClosePopup();
        SaveSettingsHook();
    }
}

// ---- Backlight ----

void BacklightPopup() {
    constexpr std::int64_t dimmest = 2, brightest = 31;
    PopupMenuSeconds = PopupSeconds;
    DrawPopupBox(150, 80, 330, 190);
    DrawPrompt("USE THE ROTARY", "CONTROL TO ADJUST", "THE BACKLIGHT");
    std::uint8_t& level = SettingsRecord.MiscSettings.Backlight;
    // A loaded level beyond the brightest fills the frame and no more.
    const auto shown = static_cast<std::uint16_t>(std::min<std::int64_t>(level, brightest));
    // The fill is five pixels per level: level 31 ends it at 162 + 155 = 317, the frame's right
    // edge.
    FillBox(162, 155, static_cast<std::uint16_t>(162 + 5 * shown), 170, ColourRed);
    DrawRect(162, 155, 317, 170, ColourWhite);

    const std::uint8_t key = TakeKey();
    switch (key) {
        case KeyKnobPlus:
        case KeyKnobMinus: {
            // Steps of 2, held within 2..31: 31 down to 29, 27, ... 3, 2; 2 up to 4, ... 30, 31.
            const std::int64_t v = std::clamp<std::int64_t>(level, dimmest, brightest);
            level = static_cast<std::uint8_t>(key == KeyKnobPlus ? std::min(v + 2, brightest) : std::max(v - 2, dimmest));
            break;
        }
        // The level in the record changes with each turn; only the push saves the settings.
        case KeyKnobPress:
            ClosePopup();
            SaveSettingsHook();
            break;
        default:
            break;
    }
}

// Stops a flight in progress, or starts one otherwise. The full quick menu's row text follows
// FlightInProgress the same way.
void ToggleFlight() {
    if (FlightInProgress == 1)
        StopFlight();
    else
        StartFlight();
}
