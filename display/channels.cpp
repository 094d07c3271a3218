/*
 * Turns raw readings from the sensor unit and from a directly connected ECU into displayed channel
 * values, all kept in globals. Each Process function reads a raw field (SensorUnitData,
 * UlPowerData or the active Rotax lane), scales, filters and converts it into the unit
 * SettingsRecord chooses, and clamps it. Then, only while AlarmHoldoff is 0, it updates
 * MinMaxRecords and its alarm bit. The analog-input functions read whichever settings
 * ActivePressureChannel, ActiveTemperatureChannel, ActiveCurrentChannel or ActiveGenericChannel
 * point at, so those must be set before they run. ProcessRpm divides RpmConstant, so
 * ComputeRpmConstant must run after PulsesPerRev changes.
 */
#include "display/channels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "display/fuel.h"
#include "display/records.h"
#include "display/senders.h"
#include "display/settings.h"
#include "display/unit_state.h"

// Holds four times the filtered volts reading between calls. With a steady raw value R, (3F + 4R)
// / 4 settles at F = 4R, so F / 4 gives R back.
std::uint32_t VoltsFilter = 0;
// Filtered MAP state carried between calls; its scale depends on the filter mode. FAST settles at
// twice the value and SLOW at four times, matching the divisions that read it back.
std::uint32_t MapFilter = 0;

namespace {

// Caps the shown RPM at five digits.
constexpr std::int32_t RpmLimit = 99999;
constexpr std::uint16_t RpmPeriodLimit = 30000;  // a longer period means the engine stands

// Clamps to the int16 range instead of letting the narrowing cast wrap, so an out-of-range product
// shows as the extreme value.
std::int16_t Saturate16(std::int64_t v) {
    return static_cast<std::int16_t>(
        std::clamp<std::int64_t>(v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Pressures and generic values are shown within 0..999.
std::int16_t ClampTo999(std::int64_t v) { return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, 0, 999)); }

// Analog temperatures: below -100 shows -99, above 999 shows 999.
std::int16_t ClampAnalogTemperature(std::int32_t v) {
    if (v < -100) return -99;
    return static_cast<std::int16_t>(std::min(v, 999));
}

template <typename Channel>
bool OutsideLimits(std::int32_t value, const Channel& channel) {
    return OutsideAlarmLimits(value, channel.LowAlarmOn, channel.LowAlarm, channel.HighAlarmOn, channel.HighAlarm);
}

// Only a strictly greater value counts, so an equal reading does not call SaveRecordsHook again.
template <typename T>
void RecordMaximum(T& record, T value) {
    if (value <= record) return;
    record = value;
    SaveRecordsHook();
}

template <typename T>
void RecordMinimum(T& record, T value) {
    if (value >= record) return;
    record = value;
    SaveRecordsHook();
}

// The tail of every channel with one maximum record: past the hold-off, the record, then the alarm.
template <typename Channel>
void RecordAndAlarm(std::int16_t value, std::int16_t& maximum, std::uint8_t bit, const Channel& channel) {
    // During the hold-off neither the record nor the alarm bit changes; the bit keeps whatever it
    // held before.
    if (AlarmHoldoff != 0) return;
    RecordMaximum(maximum, value);
    UpdateAlarmBit(bit, OutsideLimits(value, channel));
}

// Alarm bits of the analog inputs are consecutive, starting at AlarmBitAnalogInput1.
std::uint8_t AnalogAlarmBit(std::uint8_t n) { return static_cast<std::uint8_t>(AlarmBitAnalogInput1 + n); }

// The reading of analog input n, also kept in AnalogAdc[n]. Input 3 read as a temperature takes the
// coolant reading when a ROTAX 91XiS is fitted.
std::uint16_t ReadAnalogInput(std::uint8_t n, bool asTemperature) {
    const TSensorUnitData& raw = SensorUnitData;
    std::uint16_t reading = 0;
    switch (n) {
        case 0: reading = raw.AnalogRaw1; break;
        case 1: reading = raw.AnalogRaw2; break;
        case 2:
            reading = asTemperature && RotaxEcu() ? raw.CoolantRaw : raw.AnalogRaw3;
            break;
        // Any n of 3 or more reads input 4. Callers check n against AnalogInputCount before
        // calling, which also keeps the AnalogAdc[n] write in range.
        default: reading = raw.AnalogRaw4; break;
    }
    AnalogAdc[n] = reading;
    return reading;
}

// The unit a pressure value comes in, before conversion to the channel's unit.
enum class PressureSource : std::uint8_t {
    ChannelUnit,  // user table or straight line: already in the channel's unit
    TenthBar,     // resistive tables 3..8
    TenthPsi,     // voltage table 9
    Psi,          // voltage tables 10..13
    InchHg,       // voltage table 14
    UlPower,      // UL POWER oil or fuel pressure, 0.1 bar
};

// Tables 0..2 and any above 14 are taken as already in the channel's unit.
PressureSource SourceOfTable(int table) {
    if (table >= 3 && table <= 8) return PressureSource::TenthBar;
    if (table == 9) return PressureSource::TenthPsi;
    if (table >= 10 && table <= 13) return PressureSource::Psi;
    if (table == 14) return PressureSource::InchHg;
    return PressureSource::ChannelUnit;
}

// v into `unit` (0 tenths of a bar, 1 psi, 2 tenths of a psi; any other value counts as 0). Each
// quotient is an integer division taken in 64 bits.
std::int32_t ConvertPressure(std::int64_t v, PressureSource source, std::uint8_t unit) {
    // Each quotient carries one decimal digit more than the target unit, and RoundTenths takes it
    // off. For example 3 bar (v = 30) in psi: 30 × 145 / 10 = 435, tenths of a psi.
    const auto tenths = [](std::int64_t quotient) { return RoundTenths(static_cast<std::int32_t>(quotient)); };
    const std::uint8_t u = unit <= 2 ? unit : 0;
    switch (source) {
        case PressureSource::TenthBar:
            return u == 0 ? static_cast<std::int32_t>(v) : u == 1 ? tenths(v * 145 / 10) : tenths(v * 145);
        case PressureSource::TenthPsi:
            return u == 0 ? tenths(v * 100 / 145) : u == 1 ? tenths(v) : static_cast<std::int32_t>(v);
        case PressureSource::Psi:
            return u == 0 ? tenths(v * 1000 / 145) : u == 1 ? static_cast<std::int32_t>(v) : static_cast<std::int32_t>(v * 10);
        case PressureSource::InchHg:
            return u == 0 ? tenths(v * 10000 / 2953) : u == 1 ? tenths(v * 10000 / 2036) : tenths(v * 100000 / 2036);
        case PressureSource::UlPower:
            // UL POWER values are truncated, not rounded: 30 tenths of a bar in psi gives 30 ×
            // 1450 / 1000 = 43.
            return static_cast<std::int32_t>(u == 0 ? v : u == 1 ? v * 1450 / 1000 : v * 1450 / 100);
        case PressureSource::ChannelUnit:
            break;
    }
    return static_cast<std::int32_t>(v);
}

// A pressure sender's value in the channel's unit, before clamping. `lookup` reads the sender's
// table (and stores its result where the lookup keeps it).
template <typename Lookup>
std::int32_t PressureFromSender(const PressureChannelSettings& channel, std::uint16_t reading, bool secondAnalogInput,
                                Lookup lookup) {
    // These two sender kinds skip the table and map raw readings linearly: 408..3705 for 0.5-4.5 V
    // and 556..1780 for 4-20 mA, onto the channel's low and high end values.
    if (channel.SenderType == SenderVoltage && channel.TableSource == 2)  // "0.5-4.5V"
        return InterpolateRounded(408, 3705, channel.LowEndValue, channel.HighEndValue, reading);
    if (channel.SenderType == SenderCurrent && channel.TableSource == 1)  // "4-20mA"
        return InterpolateRounded(556, 1780, channel.LowEndValue, channel.HighEndValue, reading);
    const std::int16_t value = lookup();
    // The table index, and with it the source unit, depends on whether this is the second analog
    // input.
    return ConvertPressure(value, SourceOfTable(PressureSenderTableIndex(channel, secondAnalogInput)), channel.Unit);
}

// Analog temperature n from its value in °C: the °C copy, °F when chosen, the clamp, record and alarm.
void StoreAnalogTemperature(std::uint8_t n, std::int16_t celsius, bool mayConvert) {
    // The °C copy is kept whatever the display unit is.
    AuxTemperatureC[n] = celsius;
    const std::int32_t shown =
        mayConvert && SettingsRecord.TemperatureUnit == 1 ? CelsiusToFahrenheit(celsius) : celsius;
    AuxTemperature[n] = ClampAnalogTemperature(shown);
    RecordAndAlarm(AuxTemperature[n], MinMaxRecords.AuxTemperatureMax[n], AnalogAlarmBit(n), *ActiveTemperatureChannel);
}

std::int32_t RpmResolution(std::uint8_t increment) {
    constexpr std::int32_t resolutions[] = {1, 5, 10, 50, 100};
    // An Increment outside 0..4 rounds to 1 RPM.
    return increment < std::size(resolutions) ? resolutions[increment] : 1;
}

// Steps shared by both RPM sources: limit, rounding to the Increment, percent, record and alarm.
void FinishRpm(std::uint32_t rpm, bool alarmWhenOff) {
    const TRpm1Settings& s = SettingsRecord.Rpm1Settings;
    // The minimum is taken while still unsigned, so a huge rpm cannot wrap negative in the cast.
    const std::int32_t limited = static_cast<std::int32_t>(std::min<std::uint32_t>(rpm, RpmLimit));
    const std::int32_t r = RpmResolution(s.Increment);
    // Rounds to the nearest multiple of the resolution: 2437 with resolution 50 gives (2437 + 25)
    // / 50 × 50 = 2450.
    Rpm1 = (limited + r / 2) / r * r;
    Rpm1Percent = Rpm1 * 100 / NonZeroDivisor(s.FullScaleRpm);

    if (AlarmHoldoff != 0) return;
    // When the mode is not plain RPM, the maximum record holds the percentage rather than the RPM.
    RecordMaximum(MinMaxRecords.Rpm1Max, s.Mode != RpmModeRpm ? Rpm1Percent : Rpm1);
    // Sources that pass alarmWhenOff (the UL POWER ECU) keep alarming even with the mode set to
    // off.
    if (s.Mode != RpmModeOff || alarmWhenOff)
        UpdateAlarmBit(AlarmBitRpm1, OutsideLimits(Rpm1, s));
    else
        ClearAlarmBit(AlarmBitRpm1);
}

std::int16_t EcuDegrees(std::int16_t tenthsCelsius) {
    // The division truncates toward zero: -15 tenths gives -1 °C and 259 gives 25.
    const std::int16_t celsius = static_cast<std::int16_t>(tenthsCelsius / 10);
    return SettingsRecord.EcuSettings.EcuTempUnit == 1 ? CelsiusToFahrenheit(celsius) : celsius;
}

}  // namespace

void ComputeRpmConstant() {
    // 60000 / PulsesPerRev is an integer division taken first, so 7 pulses gives 8571 × 15586.
    // NonZeroDivisor keeps a PulsesPerRev of 0 from dividing by zero.
    RpmConstant = 60000 / NonZeroDivisor(SettingsRecord.Rpm1Settings.PulsesPerRev) * 15586;
}

// Works in 64 bits, then saturates. 100 °C gives 212, -40 gives -40, and 21 gives 378 / 10 + 32 =
// 69, the fraction truncated.
std::int16_t CelsiusToFahrenheit(std::int32_t c) { return Saturate16(static_cast<std::int64_t>(c) * 18 / 10 + 32); }

bool RotaxEcu() { return SettingsRecord.EcuSettings.EcuType == EcuRotax; }

bool UlPowerEcu() { return SettingsRecord.EcuSettings.EcuType == EcuUlPower; }

bool RotaxDirect() { return RotaxEcu() && SettingsRecord.EcuSettings.EcuConnection == EcuConnectionDirect; }

const RotaxLaneData& ActiveRotaxLane() { return SettingsRecord.EcuSettings.EcuLane == 1 ? RotaxLaneB : RotaxLaneA; }

void ProcessRpm() {
    const std::uint16_t period = SensorUnitData.Rpm1Period;
    // A period over RpmPeriodLimit means a standing engine and gives 0 RPM. NonZeroDivisor covers
    // a period of 0.
    const std::uint32_t rpm =
        period > RpmPeriodLimit ? 0 : static_cast<std::uint32_t>(RpmConstant) / NonZeroDivisor(period);
    FinishRpm(rpm, false);
}

void ProcessRpmDirect() { FinishRpm(UlPowerData.UlRpm, true); }

void ProcessVolts() {
    if (RotaxDirect()) {
        const double tenths = ActiveRotaxLane().LaneVolts * 10;
        // A NaN lane voltage shows 0; any other value is clamped into the uint16 range before the
        // cast.
        Volts = std::isnan(tenths) ? 0 : static_cast<std::uint16_t>(std::clamp(tenths, 0.0, 65535.0));
    } else {
        VoltsFilter = (3 * VoltsFilter + 4u * SensorUnitData.VoltsRaw) / 4;
        const std::uint64_t v = VoltsFilter / 4;
        // Past 32 bits only with a high calibration near the top of the range.
        const std::uint64_t scaled = CalibrationData.VoltsCalibration * v * 8862 / 1000000;
        Volts = static_cast<std::uint16_t>(RoundTenths(static_cast<std::int32_t>(scaled)));
    }

    if (AlarmHoldoff != 0) return;
    const TVoltsSettings& s = SettingsRecord.VoltsSettings;
    UpdateAlarmBit(AlarmBitVolts, OutsideLimits(Volts, s));
    MinMaxRecords.VoltsMin = std::min(MinMaxRecords.VoltsMin, Volts);
    MinMaxRecords.VoltsMax = std::max(MinMaxRecords.VoltsMax, Volts);
}

void ProcessOat() {
    const TOatSettings& s = SettingsRecord.OatSettings;
    // The raw value scales to kelvin before the offset: OatRaw 1800 gives 1800 × 1612 / 10000 =
    // 290, minus 273, which is 17 °C before OatOffset.
    OatCelsius = Saturate16(std::int32_t{OatRaw} * 1612 / 10000 - 273 + CalibrationData.OatOffset);
    Oat = s.Unit == 1 ? CelsiusToFahrenheit(OatCelsius) : OatCelsius;

    if (AlarmHoldoff != 0) return;
    RecordMinimum(MinMaxRecords.OatMin, Oat);
    RecordMaximum(MinMaxRecords.OatMax, Oat);
    UpdateAlarmBit(AlarmBitOat, OutsideLimits(Oat, s));
}

void ProcessColdJunction() {
    // A raw 2400 gives 2400 × 1220 / 10000 = 292, minus 273, which is 19 °C.
    ColdJunction = static_cast<std::int16_t>(std::int32_t{SensorUnitData.ColdJunctionRaw} * 1220 / 10000 - 273);
}

void ProcessMap() {
    const TMapSettings& s = SettingsRecord.MapSettings;
    if (RotaxDirect()) {
        MapMillibar = ActiveRotaxLane().LaneMap;
    } else {
        MapAdc = SensorUnitData.MapRaw;
        const std::int32_t sum = MapAdc + CalibrationData.MapOffset;
        if (sum < 165) {  // no pressure sensed, also when the offset takes a small reading below 0
            MapMillibar = 0;
        } else {
            std::uint32_t v = static_cast<std::uint32_t>(sum) + 175;
            if (s.Filter == 1) {  // FAST
                MapFilter = (2 * v + MapFilter) / 2;
                v = MapFilter / 2;
            } else if (s.Filter == 2) {  // SLOW
                MapFilter = (3 * MapFilter + 4 * v) / 4;
                v = MapFilter / 4;
            }
            // For example sum 1500: v = 1675 (unfiltered), and 1675 × 100 / 167 gives 1003 mbar.
            MapMillibar = Saturate16(v * 100 / 167);
        }
    }
    // Unit 1 shows tenths of an inch of mercury: 1013 mbar × 100000 / 338639 gives 299, that is
    // 29.9 inHg.
    Map = s.Unit == 1 ? Saturate16(std::int64_t{MapMillibar} * 100000 / 338639) : MapMillibar;

    if (AlarmHoldoff != 0) return;
    RecordMaximum(MinMaxRecords.MapMax, Map);
    RecordMinimum(MinMaxRecords.MapMin, Map);
    // With the MAP alarm switched off, the bit is cleared rather than left as it was.
    if (s.On == 1)
        UpdateAlarmBit(AlarmBitMap, OutsideLimits(Map, s));
    else
        ClearAlarmBit(AlarmBitMap);
}

void ProcessAnalogPressure(std::uint8_t n) {
    if (n >= AnalogInputCount) return;
    if (RotaxDirect() && n < 3) {
        // A directly connected ECU delivers the oil pressure on input 2; inputs 1 and 3 keep their
        // value and raise nothing.
        if (n != 1) return;
        AuxPressure[1] = ClampTo999(ActiveRotaxLane().LaneOilPressure / 100);
    } else {
        const std::uint16_t reading = ReadAnalogInput(n, false);
        // Input 2 (n == 1) selects the second-input table index inside PressureFromSender.
        AuxPressure[n] = ClampTo999(
            PressureFromSender(*ActivePressureChannel, reading, n == 1, [n] { return LookupPressureSender(n); }));
    }
    // In the Rotax direct case this line is reached only for n == 1, since inputs 1 and 3 returned
    // above.
    RecordAndAlarm(AuxPressure[n], MinMaxRecords.AuxPressureMax[n], AnalogAlarmBit(n), *ActivePressureChannel);
}

void ProcessFuelPressure() {
    const PressureChannelSettings& channel = SettingsRecord.FuelPressureChannel;
    FuelPressure = ClampTo999(
        PressureFromSender(channel, SensorUnitData.FuelPressureRaw, false, [] { return LookupFuelPressureSender(); }));
    RecordAndAlarm(FuelPressure, MinMaxRecords.FuelPressureMax, AlarmBitFuelPressure, channel);
}

void ProcessAnalogTemperature(std::uint8_t n) {
    if (n >= AnalogInputCount) return;
    const TemperatureChannelSettings& channel = *ActiveTemperatureChannel;
    std::int16_t celsius = 0;
    if (RotaxDirect() && n < 3) {
        // A directly connected ECU delivers oil (input 1) and coolant (input 3) temperatures; input 2
        // keeps its value and raises nothing.
        if (n == 1) return;
        const RotaxLaneData& lane = ActiveRotaxLane();
        celsius = n == 0 ? lane.LaneOilTemperature : lane.LaneCoolantTemperature;
    } else {
        const std::uint16_t reading = ReadAnalogInput(n, true);
        if (channel.SensorType == SensorLm335) {
            // 2400 gives 2400 × 1221 / 10000 = 293, minus 273, which is 20 °C before the channel
            // offset.
            AuxTemperature[n] = Saturate16(std::int32_t{reading} * 1221 / 10000 - 273 + channel.Offset);
        } else {
            // The lookup leaves its result in AuxTemperature[n], which the next line reads back as
            // the °C value.
            LookupTemperatureSender(n);
        }
        celsius = AuxTemperature[n];
    }
    // A USER table is already in the display unit.
    StoreAnalogTemperature(n, celsius, channel.SensorType != SensorUser);
}

void ProcessAnalogCurrent(std::uint8_t n) {
    if (n >= AnalogInputCount) return;
    const CurrentChannelSettings& channel = *ActiveCurrentChannel;
    const std::uint16_t reading = ReadAnalogInput(n, false);
    // A stored zero of 32768 means a raw zero reading of 2048.
    const std::uint16_t zero = CalibrationData.AnalogCurrentZero[n] / 16;  // stored as reading × 16
    // Interpolates the reading from the calibrated zero up to 4096 onto 0..Gain × 10, giving
    // tenths. The int16 saturation keeps a large gain from wrapping.
    AuxCurrentTenths[n] = Saturate16(InterpolateRounded(zero, 4096, 0, channel.Gain * 10.0, reading));
    AuxCurrent[n] = static_cast<std::int16_t>(AuxCurrentTenths[n] / 10);

    if (AlarmHoldoff != 0) return;
    UpdateAlarmBit(AnalogAlarmBit(n), OutsideLimits(AuxCurrent[n], channel));
    RecordMinimum(MinMaxRecords.AuxCurrentMin[n], AuxCurrent[n]);
    RecordMaximum(MinMaxRecords.AuxCurrentMax[n], AuxCurrent[n]);
}

void ProcessCurrent() {
    const CurrentChannelSettings& channel = SettingsRecord.CurrentChannel;
    // The raw reading is scaled by 16 to match the stored zero, subtracted, and divided back. Raw
    // 2100 with zero 32768 gives (33600 - 32768) / 16 = 52; with Gain 1000, CurrentTenths is 52
    // and Current is 5.
    const std::int32_t d = (std::int32_t{SensorUnitData.CurrentRaw} * 16 - CalibrationData.CurrentZero) / 16;
    CurrentTenths = Saturate16(std::int64_t{channel.Gain} * d / 1000);
    Current = static_cast<std::int16_t>(CurrentTenths / 10);

    if (AlarmHoldoff != 0) return;
    UpdateAlarmBit(AlarmBitCurrent, OutsideLimits(Current, channel));
    RecordMinimum(MinMaxRecords.CurrentMin, Current);
    RecordMaximum(MinMaxRecords.CurrentMax, Current);
}

void ProcessAnalogGeneric(std::uint8_t n) {
    if (n >= AnalogInputCount) return;
    const GenericChannelSettings& channel = *ActiveGenericChannel;
    const std::uint16_t reading = ReadAnalogInput(n, false);
    std::int16_t value = AuxGeneric[n];  // a table that is not monotonic keeps the last value
    LookupSensorTable(channel.Table, reading, value);
    AuxGeneric[n] = ClampTo999(value);
    RecordAndAlarm(AuxGeneric[n], MinMaxRecords.AuxGenericMax[n], AnalogAlarmBit(n), channel);
}

void ProcessFuelFlowDirect() {
    const std::uint32_t flow = UlPowerData.UlFuelFlow;
    // 0.26417 is the litres-to-US-gallons factor: a flow of 100 shows 26 in gallons.
    FuelFlow1 = static_cast<std::uint16_t>(GallonFuelUnit() ? flow * 26417 / 100000 : flow);
}

void ProcessOilPressureDirect() {
    // Points the shared pressure pointer at input 2's settings, so later readers of
    // ActivePressureChannel see this channel.
    ActivePressureChannel = &SettingsRecord.AnalogPressure[1];
    const PressureChannelSettings& channel = *ActivePressureChannel;
    AuxPressure[1] = ClampTo999(ConvertPressure(UlPowerData.UlOilPressure, PressureSource::UlPower, channel.Unit));
    RecordAndAlarm(AuxPressure[1], MinMaxRecords.AuxPressureMax[1], AnalogAlarmBit(1), channel);
}

void ProcessOilTemperatureDirect() {
    ActiveTemperatureChannel = &SettingsRecord.AnalogTemperature[0];
    // Dividing by 10 truncates toward zero before the usual °C/°F conversion, clamp, record and
    // alarm.
    StoreAnalogTemperature(0, static_cast<std::int16_t>(UlPowerData.UlOilTemp / 10), true);
}

void ProcessFuelPressureDirect() {
    const PressureChannelSettings& channel = SettingsRecord.FuelPressureChannel;
    FuelPressure = ClampTo999(ConvertPressure(UlPowerData.UlFuelPressure, PressureSource::UlPower, channel.Unit));
    RecordAndAlarm(FuelPressure, MinMaxRecords.FuelPressureMax, AlarmBitFuelPressure, channel);
}

void ProcessAirTemperatureDirect() { AirTemperature = EcuDegrees(UlPowerData.UlAirTemp); }

void ProcessEcuTemperatureDirect() { EcuTemperature = EcuDegrees(UlPowerData.UlEcuTemp); }
