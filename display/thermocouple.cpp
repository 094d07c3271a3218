#include "display/thermocouple.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "display/channels.h"
#include "display/inputs.h"
#include "display/records.h"
#include "display/senders.h"
#include "display/settings.h"
#include "display/unit_state.h"

std::uint8_t TrendToggle[12] = {};

namespace {

constexpr std::int32_t TrendSamples = 250;

const ThermocoupleTable& TableOf(std::uint8_t type) { return ThermocoupleTables[type <= ThermocoupleE ? type : 0]; }

// Temperature of point i in °C.
std::int32_t PointTemperature(const ThermocoupleHeader& h, std::int32_t i) { return h.FirstCelsius10 / 10 + h.Step * i; }

// The value at x on the line through points i and i + 1 of the table, as the unit computes it: the
// slope in double, then slope · x + (EMF(i+1) − slope · T(i+1)).
struct Segment {
    double slope;
    double intercept;
};

Segment SegmentOf(const ThermocoupleTable& table, std::int32_t i) {
    const std::int32_t t0 = PointTemperature(table.Header, i);
    const std::int32_t t1 = PointTemperature(table.Header, i + 1);
    const double slope = static_cast<double>(table.Emf[i + 1] - table.Emf[i]) / (t1 - t0);
    return {slope, table.Emf[i + 1] - slope * t1};
}

std::int16_t Saturate16(std::int32_t v) {
    return static_cast<std::int16_t>(
        std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// The channel's temperature in °C before the unit conversion.
std::int32_t ChannelCelsius(std::uint8_t n, std::uint8_t type) {
    const std::uint8_t egtCount = EgtChannelCount();
    const std::uint8_t chtCount = ChtChannelCount();
    if (SettingsRecord.ChtSettings.ProbeType == ChtProbeNtc && n >= egtCount && n < egtCount + chtCount) {
        // NTC senders on the analog inputs: the first CHT on input 3, every later one on input 4.
        return LookupDefaultNtc(n == egtCount ? SensorUnitData.AnalogRaw3 : SensorUnitData.AnalogRaw4);
    }
    if (RotaxDirect()) return ActiveRotaxLane().LaneTemperatures[n];
    // The sensor unit reports what a K probe would read; back to its voltage, then read with this probe.
    const std::int32_t e =
        TemperatureToEmf(SensorUnitData.Thermocouple[n], ThermocoupleK) - TemperatureToEmf(ColdJunction, ThermocoupleK);
    return RoundTenths(EmfToTemperature(e, type));
}

// Bit 9 covers every EGT and CHT channel: a channel below -100 or at or above its group's high
// limit raises it while that group's high alarm is on.
bool AnyTemperatureAlarm() {
    const std::uint8_t egtCount = EgtChannelCount();
    const std::uint8_t end = static_cast<std::uint8_t>(egtCount + ChtChannelCount());
    for (std::uint8_t i = 0; i < end; ++i) {
        const TProbeSettings& group = i < egtCount ? SettingsRecord.EgtSettings : SettingsRecord.ChtSettings;
        if (group.HighAlarmOn == 1 && (TempChannel[i] < -100 || TempChannel[i] >= group.HighAlarm)) return true;
    }
    return false;
}

void AdvanceTrend(std::uint8_t n) {
    if (TrendToggle[n] != 0) {
        TrendToggle[n] = 0;
        return;
    }
    std::int16_t* samples = TempTrend[n];
    std::memmove(samples, samples + 1, (TrendSamples - 1) * sizeof *samples);
    samples[TrendSamples - 1] = TempChannel[n];
    TrendToggle[n] = 1;
}

std::int16_t Difference(std::int16_t a, std::int16_t b) { return Saturate16(std::int32_t{a} - b); }

void FindLeanPeak(std::uint8_t n) {
    const std::int16_t threshold = SettingsRecord.TemperatureUnit == 1 ? 15 : 10;
    const std::int16_t t = TempChannel[n];
    if (LeanPeak[n] > t) {  // fallen below the peak
        LeanDelta[n] = Difference(t, LeanPeak[n]);
        if (std::int32_t{LeanPeak[n]} - threshold >= t && LeanOrder[n] == 0) {
            LeanOrder[n] = LeanPeakCount;
            ++LeanPeakCount;
        }
    } else if (LeanOrder[n] < 1) {  // still rising towards the peak
        LeanPeak[n] = t;
        LeanDelta[n] = 0;
    } else {
        LeanDelta[n] = Difference(t, LeanPeak[n]);
    }
}

}  // namespace

std::int32_t TemperatureToEmf(std::int32_t t, std::uint8_t type) {
    const ThermocoupleTable& table = TableOf(type);
    const ThermocoupleHeader& h = table.Header;
    const std::int32_t first = PointTemperature(h, 0);
    const std::int32_t lastSegment = h.Count - 2;
    // The first segment whose ends hold t; below the table the first, above it the last.
    std::int32_t i = 0;
    if (t > first) i = std::min((t - first + h.Step - 1) / h.Step - 1, lastSegment);
    const Segment s = SegmentOf(table, i);
    return static_cast<std::int32_t>(s.slope * t + s.intercept);
}

std::int32_t EmfToTemperature(std::int32_t e, std::uint8_t type) {
    const ThermocoupleTable& table = TableOf(type);
    const std::int32_t points = table.Header.Count;
    const std::int32_t measured = e + TemperatureToEmf(ColdJunction, type);
    // The EMF rises with temperature: the first segment whose ends hold the voltage, else the end
    // segment on that side.
    const std::int32_t* emf = table.Emf;
    std::int32_t i = 0;
    if (measured > emf[points - 1])
        i = points - 2;
    else if (measured >= emf[0])
        i = std::max<std::int32_t>(0, static_cast<std::int32_t>(std::lower_bound(emf + 1, emf + points, measured) - emf) - 1);
    const Segment s = SegmentOf(table, i);
    return static_cast<std::int32_t>((measured - s.intercept) / s.slope * 10);
}

void ProcessEgtChannel(std::uint8_t n) {
    if (n >= TemperatureChannelCount) return;
    const bool egt = n < EgtChannelCount();
    const std::uint8_t type = egt ? SettingsRecord.EgtSettings.ProbeType : SettingsRecord.ChtSettings.ProbeType;

    const std::int16_t celsius = Saturate16(ChannelCelsius(n, type));
    TempChannelC[n] = celsius;
    TempChannel[n] = SettingsRecord.TemperatureUnit == 1 ? CelsiusToFahrenheit(celsius) : celsius;

    // The maximum is kept during the hold-off too.
    if (TempChannel[n] > MinMaxRecords.TempMax[n]) {
        MinMaxRecords.TempMax[n] = TempChannel[n];
        SaveRecordsHook();
    }
    if (AlarmHoldoff == 0) UpdateAlarmBit(AlarmBitTemperature, AnyTemperatureAlarm());

    AdvanceTrend(n);
    if (egt && LeanModeOn == 1) FindLeanPeak(n);
    if (CruiseModeOn == 1) LeanDelta[n] = Difference(TempChannel[n], LeanPeak[n]);
}
