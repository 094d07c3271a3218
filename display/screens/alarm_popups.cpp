/*
 * Builds and draws the alarm popup over the run-time screen. ShowAlarmPopups walks AlarmPriority
 * and takes the first bit that is set in AlarmActive, clear in AlarmAcknowledged, and has text
 * from ComposeAlarm. It draws that alarm as a one- or two-line red box. A pending key sets the bit
 * in AlarmAcknowledged and clears KeyEvent. The wording reads the live values and the
 * SettingsRecord limits to choose low or high text, and at most one box is drawn per call.
 */
#include "display/screens/alarm_popups.h"

#include <cstdint>
#include <cstdio>

#include "display/draw.h"
#include "display/inputs.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

namespace {

// The order in which alarms are announced, by alarm bit.
constexpr std::uint8_t AlarmPriority[] = {
    AlarmBitFuelLevel1,
    AlarmBitFuelLevel2,
    AlarmBitRpm1,
    AlarmBitRpm2,
    AlarmBitTemperature,
    AlarmBitMap,
    AlarmBitVolts,
    AlarmBitOat,
    AlarmBitFuelPressure,
    AlarmBitCurrent,
    AlarmBitUlAirTempSensor,
    AlarmBitUlThrottleSensor,
    AlarmBitUlMapSensor,
    AlarmBitUlOilTempSensor,
    AlarmBitTurboSensor,
    AlarmBitUlSyncFault,
    AlarmBitAnalogInput1,
    AlarmBitAnalogInput1 + 1,
    AlarmBitAnalogInput1 + 2,
    AlarmBitAnalogInput1 + 3,
};

// snprintf cuts a longer label-plus-suffix to 39 characters plus the terminator.
constexpr std::size_t AlarmTextSize = 40;

// line1 is filled in by snprintf; line2 points at a string literal or stays null.
struct AlarmMessage {
    char line1[AlarmTextSize];
    const char* line2;  // nullptr for a one-line box
};

// The alarm bit says only that a limit was passed, not which: the low text when the low alarm is
// on and the value is below it, otherwise the high text.
template <typename Value, typename Limit>
const char* LowOrHigh(std::uint8_t lowAlarmOn, Value value, Limit lowAlarm, const char* low, const char* high) {
    // The limit is cast to the value's type before the comparison. With the low alarm on at 110, a
    // value of 105 gives the low text and 150 gives the high text. Any value gives the high text
    // while LowAlarmOn is not exactly 1.
    return lowAlarmOn == 1 && value < static_cast<Value>(lowAlarm) ? low : high;
}

// Takes the label by array reference and hands it whole to FieldText; the result's data() begins
// the line, and the suffix follows it.
template <std::size_t Size>
void Compose(AlarmMessage& message, const char (&label)[Size], const char* suffix) {
    std::snprintf(message.line1, sizeof message.line1, "%s%s", FieldText(label).data(), suffix);
}

// The text goes through "%s", so any percent sign in it is printed as it stands.
void Compose(AlarmMessage& message, const char* text) {
    std::snprintf(message.line1, sizeof message.line1, "%s", text);
}

// The text of an analog input's alarm by the input's type; false for an input that is switched
// off (or holds a type no setup screen offers), which has nothing to announce.
bool ComposeAnalogInput(std::uint8_t n, AlarmMessage& message) {
    const TSettingsRecord& s = SettingsRecord;
    // n indexes the per-input settings and live arrays; ComposeAlarm passes only 0 to
    // AnalogInputCount - 1.
    switch (s.AnalogInputTypes[n]) {
        case InputPressure: {
            const PressureChannelSettings& c = s.AnalogPressure[n];
            Compose(message, c.Label,
                    LowOrHigh(c.LowAlarmOn, AuxPressure[n], c.LowAlarm, " PRESSURE LOW", " PRESSURE HIGH"));
            return true;
        }
        case InputTemperature: {
            const TemperatureChannelSettings& c = s.AnalogTemperature[n];
            Compose(message, c.Label, LowOrHigh(c.LowAlarmOn, AuxTemperature[n], c.LowAlarm, " TEMP LOW", " TEMP HIGH"));
            return true;
        }
        case InputCurrent: {
            const CurrentChannelSettings& c = s.AnalogCurrent[n];
            // The current wording carries no channel label, unlike the other input types.
            Compose(message, LowOrHigh(c.LowAlarmOn, AuxCurrent[n], c.LowAlarm, "CURRENT LOW", "CURRENT HIGH"));
            return true;
        }
        case InputGeneric: {
            const GenericChannelSettings& c = s.AnalogGeneric[n];
            Compose(message, c.Label, LowOrHigh(c.LowAlarmOn, AuxGeneric[n], c.LowAlarm, " LOW", " HIGH"));
            return true;
        }
        default:
            return false;
    }
}

// The popup text of the alarm on `bit`; false when that alarm has no box.
bool ComposeAlarm(std::uint8_t bit, AlarmMessage& message) {
    const TSettingsRecord& s = SettingsRecord;
    // line2 is cleared first, so every case except the throttle sensor yields a one-line box.
    message.line2 = nullptr;
    switch (bit) {
        case AlarmBitFuelLevel1:
            Compose(message, "FUEL LEVEL 1");
            return true;
        case AlarmBitFuelLevel2:
            Compose(message, "FUEL LEVEL 2");
            return true;
        case AlarmBitRpm1:
            Compose(message, s.Rpm1Settings.Label,
                    LowOrHigh(s.Rpm1Settings.LowAlarmOn, Rpm1, s.Rpm1Settings.LowAlarm, " RPM LOW", " RPM HIGH"));
            return true;
        case AlarmBitRpm2:
            Compose(message, s.Rpm2Settings.Label,
                    LowOrHigh(s.Rpm2Settings.LowAlarmOn, Rpm2, s.Rpm2Settings.LowAlarm, " RPM LOW", " RPM HIGH"));
            return true;
        case AlarmBitTemperature:
            Compose(message, "EGT/CHT HIGH");
            return true;
        case AlarmBitMap:
            Compose(message, LowOrHigh(s.MapSettings.LowAlarmOn, Map, s.MapSettings.LowAlarm, "MAP LOW", "MAP HIGH"));
            return true;
        case AlarmBitVolts:  // volts are compared unsigned
            Compose(message,
                    LowOrHigh(s.VoltsSettings.LowAlarmOn, Volts, s.VoltsSettings.LowAlarm, "VOLTS LOW", "VOLTS HIGH"));
            return true;
        case AlarmBitOat:
            Compose(message, LowOrHigh(s.OatSettings.LowAlarmOn, Oat, s.OatSettings.LowAlarm, "OAT LOW", "OAT HIGH"));
            return true;
        case AlarmBitFuelPressure:
            Compose(message, LowOrHigh(s.FuelPressureChannel.LowAlarmOn, FuelPressure, s.FuelPressureChannel.LowAlarm,
                                       " FUEL PRESSURE LOW", " FUEL PRESSURE HIGH"));
            return true;
        case AlarmBitCurrent:
            Compose(message, LowOrHigh(s.CurrentChannel.LowAlarmOn, Current, s.CurrentChannel.LowAlarm, "CURRENT LOW",
                                       "CURRENT HIGH"));
            return true;
        case AlarmBitUlAirTempSensor:
            Compose(message, "AIR TEMP SENSOR FAULT");
            return true;
        case AlarmBitUlThrottleSensor:
            Compose(message, "THROTTLE POSITION");
            message.line2 = "SENSOR FAULT";
            return true;
        case AlarmBitUlMapSensor:
            Compose(message, "MAP SENSOR FAULT");
            return true;
        case AlarmBitUlOilTempSensor:
            Compose(message, "OIL TEMP SENSOR FAULT");
            return true;
        case AlarmBitTurboSensor:
            Compose(message, "TURBO BOOST SENSOR FAULT");
            return true;
        case AlarmBitUlSyncFault:
            Compose(message, "POS-/SYNC SENSOR FAULT");
            return true;
        default:
            // A bit in the analog range maps to input bit - AlarmBitAnalogInput1; for example,
            // AlarmBitAnalogInput1 + 2 gives input 2. The range test runs first, so other unknown
            // bits return false without indexing.
            return bit >= AlarmBitAnalogInput1 && bit < AlarmBitAnalogInput1 + AnalogInputCount &&
                   ComposeAnalogInput(static_cast<std::uint8_t>(bit - AlarmBitAnalogInput1), message);
    }
}

bool AlarmDue(std::uint8_t bit) {
    // The shift needs bit below 32, which holds for the bits in AlarmPriority.
    const std::uint32_t mask = std::uint32_t{1} << bit;
    return (AlarmActive & mask) != 0 && (AlarmAcknowledged & mask) == 0;
}

// The red box with its white frame, as wide as the text plus a margin, measured as DrawString
// would centre the text on x = 240.
void DrawAlarmFrame(const char* text) {
    // Measured at font 16, the same size the boxes draw with. An advance of 200 gives a start of
    // 140 and an end of 340, so the red fill spans x 130 to 350 and y 105 to 165. The white frame
    // sits one pixel outside it, at y 104 and 166.
    const std::uint16_t advance = MeasureString(text, 16);
    const auto start = static_cast<std::uint16_t>(240 - advance / 2);
    const auto end = static_cast<std::uint16_t>(start + advance);
    FillBox(static_cast<std::uint16_t>(start - 10), 105, static_cast<std::uint16_t>(end + 10), 165, ColourRed);
    DrawRect(static_cast<std::uint16_t>(start - 10), 104, static_cast<std::uint16_t>(end + 10), 166, ColourWhite);
}

}  // namespace

void ShowAlarmBox(const char* text) {
    // On any other screen nothing is drawn.
    if (CurrentScreen != RunTimeScreen) return;
    DrawAlarmFrame(text);
    DrawString(240, 120, text, 16, AlignCentre, ColourWhite);
}

void ShowAlarmBox2(const char* text1, const char* text2) {
    if (CurrentScreen != RunTimeScreen) return;
    // The box width comes from text1 alone; the two lines sit at y 105 and 134 instead of the
    // single line's y 120.
    DrawAlarmFrame(text1);
    DrawString(240, 105, text1, 16, AlignCentre, ColourWhite);
    DrawString(240, 134, text2, 16, AlignCentre, ColourWhite);
}

void ShowAlarmPopups() {
    // AlarmPriority is walked in array order, so its earlier entries win.
    for (const std::uint8_t bit : AlarmPriority) {
        AlarmMessage message;
        // A due alarm with no text is skipped, for example an analog input that is switched off.
        // The next due alarm then shows in its place.
        if (!AlarmDue(bit) || !ComposeAlarm(bit, message)) continue;
        if (message.line2 != nullptr)
            ShowAlarmBox2(message.line1, message.line2);
        else
            ShowAlarmBox(message.line1);
        // A key is consumed only when a box was drawn. The acknowledged bit makes AlarmDue false
        // on the next call, so the next alarm appears then.
        if (KeyEvent != KeyNone) {
            AlarmAcknowledged |= std::uint32_t{1} << bit;
            KeyEvent = KeyNone;
        }
        // Stops after the first box, so one popup at most is drawn per call.
        return;
    }
}
