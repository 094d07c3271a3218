#include "display/fuel.h"

#include <algorithm>
#include <limits>

#include "display/channels.h"
#include "display/inputs.h"
#include "display/nmea.h"
#include "display/records.h"
#include "display/settings.h"
#include "display/unit_state.h"

std::uint32_t FlowPeriod[4] = {};
std::uint32_t TankFilter1 = 0;
std::uint32_t TankFilter2 = 0;
std::uint8_t FuelBookingDue = 0;

namespace {


constexpr std::uint16_t NoValue = 65535;  // range and endurance that cannot be computed

bool Fitted(std::uint8_t tankMode) { return tankMode == TankSender || tankMode == TankCalculated; }

std::uint32_t SaturateU32(std::uint64_t v) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, std::numeric_limits<std::uint32_t>::max()));
}

std::uint16_t SaturateU16(std::uint64_t v) {
    return static_cast<std::uint16_t>(std::min<std::uint64_t>(v, std::numeric_limits<std::uint16_t>::max()));
}

std::uint32_t FilterTankReading(std::uint8_t filter, std::uint16_t reading, std::uint32_t& state) {
    switch (filter) {
        case 0:  // NONE
            return reading;
        case 1:  // LOW
            state = (2u * reading + state) / 2;
            return state / 2;
        case 2:  // MEDIUM
            state = (7 * state + 8u * reading) / 8;
            return state / 8;
        default:  // HIGH
            state = (31 * state + 32u * reading) / 32;
            return state / 32;
    }
}

// Level in the resolution of Size from the sender readings at 0, 20, ..., 100 % of Size, which run
// either way.
std::int16_t SenderLevel(const TankSettings& tank, std::int32_t r) {
    const std::int16_t* c = tank.Calibration;
    const bool rising = c[0] < c[5];
    if (rising ? r <= c[0] : r >= c[0]) return 0;
    if (rising ? r >= c[5] : r <= c[5]) return tank.Size;
    // The first calibration point beyond the reading; the reading lies short of the last one.
    int i = 1;
    while (i < 5 && (rising ? r >= c[i] : r <= c[i])) ++i;
    const std::int32_t size = tank.Size;
    const std::int32_t step = size * 10 / 50;
    const std::int32_t into = rising ? r - c[i - 1] : c[i - 1] - r;
    const std::int32_t span = rising ? c[i] - c[i - 1] : c[i - 1] - c[i];
    return static_cast<std::int16_t>(size * (i - 1) * 10 / 50 + step * into / span);
}

// A calculated tank's level from its remaining fuel (in pulses), in the resolution of Size, at
// most Size.
std::int16_t CalculatedLevel(std::uint32_t remaining, std::uint32_t pulsesPerUnit, std::int16_t size) {
    const std::uint64_t tenths = std::uint64_t{remaining} * (GallonFuelUnit() ? 100 : 10) / pulsesPerUnit;
    const std::int32_t rounded = RoundTenths(static_cast<std::int32_t>(
        std::min<std::uint64_t>(tenths, std::numeric_limits<std::int32_t>::max())));
    return static_cast<std::int16_t>(std::min<std::int32_t>(rounded, size));
}

struct TankInput {
    const TankSettings& settings;
    std::uint8_t mode;
    std::uint32_t remaining;    // fuel left in a calculated tank, in pulses
    std::uint16_t kFactor;      // of the flow that counts it
    std::uint16_t reading;
    std::uint16_t& adc;
    std::uint8_t& senderFail;
    std::uint32_t& filter;
    std::int16_t& level;
    std::uint8_t alarmBit;
};

void ProcessFuelLevel(const TankInput& tank) {
    tank.adc = tank.reading;
    tank.senderFail = 0;
    if (tank.mode == TankSender) {
        tank.senderFail = tank.reading > 4000 ? 1 : 0;
        tank.level = SenderLevel(tank.settings, FilterTankReading(tank.settings.Filter, tank.reading, tank.filter));
    } else if (tank.mode == TankCalculated) {
        // Follows the fuel computer's count from the frame the tank becomes calculated, not only
        // from its next booking.
        tank.level = CalculatedLevel(tank.remaining, NonZeroDivisor(FlowUnitScale(tank.kFactor)), tank.settings.Size);
    }
    // A tank that is OFF keeps its value.
    if (AlarmHoldoff != 0) return;
    UpdateAlarmBit(tank.alarmBit,
                   tank.mode != TankOff && tank.settings.LowAlarmOn == 1 && tank.level < tank.settings.LowAlarm);
}

// A flow input: pulses of a turbine, or an injector's duty cycle (0..1000).
std::uint32_t FlowInput(std::uint16_t pulses, std::uint16_t duty) {
    const TFuelSettings& f = SettingsRecord.FuelSettings;
    if (f.FlowSender != FlowSenderInjector) return pulses;
    if (duty > 1000) return 0;
    return f.InjectorPolarity == 1 ? 1000u - duty : duty;
}

// Remaining fuel of a calculated tank after this booking (never below 0), and its level in the
// resolution of Size, at most Size. Returns whether the level changed.
bool StoreRemaining(std::int64_t remaining, std::uint32_t& stored, std::uint32_t pulsesPerUnit, std::int16_t size,
                    std::int16_t& level) {
    stored = static_cast<std::uint32_t>(std::clamp<std::int64_t>(remaining, 0, std::numeric_limits<std::uint32_t>::max()));
    const std::int16_t next = CalculatedLevel(stored, pulsesPerUnit, size);
    const bool changed = next != level;
    level = next;
    return changed;
}

bool AddToTotal(std::uint32_t& total, std::uint64_t fuel, std::uint32_t pulsesPerUnit, std::uint32_t& shown) {
    total = SaturateU32(total + fuel);
    const std::uint32_t next = total / pulsesPerUnit;
    const bool changed = next != shown;
    shown = next;
    return changed;
}

// Books the fuel of 4 s at the present flows against the calculated tanks and the totals, in
// pulses. Returns whether a shown value changed.
bool BookFuel(std::uint32_t p1, std::uint32_t p2) {
    const TFuelSettings& f = SettingsRecord.FuelSettings;
    const std::uint8_t code = FuelSystemCode;
    const bool differential = f.FlowMode == FlowDifferential;
    const std::uint64_t divisor = !GallonFuelUnit() && f.LitreResolution == 1 ? 900 : 9000;

    std::int64_t d1 = p1 * std::uint64_t{FuelFlow1} / divisor;
    std::int64_t d2 = p2 * std::uint64_t{FuelFlow2} / divisor;
    if (code == 14) {  // one flow feeds both tanks
        if (f.Flow1On == 1)
            d2 = d1;
        else
            d1 = d2;
    }
    // Each tank's share of the other flow, in its own pulses, kept to 16 bits.
    const std::int64_t e1 = SaturateU16(p1 * std::uint64_t{FuelFlow2} / divisor);
    const std::int64_t e2 = SaturateU16(p2 * std::uint64_t{FuelFlow1} / divisor);

    bool changed = false;
    if (f.Tank1Mode == TankCalculated) {
        std::int64_t r = CounterBlock.FuelRemaining1;
        if (code == 11 && f.Tank2Mode == TankSender) {
            r += differential ? e1 - d1 : -d1 - e1;
        } else {
            r -= d1;
            if (code == 12) r += differential ? e1 : -e1;
        }
        changed |= StoreRemaining(r, CounterBlock.FuelRemaining1, p1, f.Tank1Settings.Size, FuelLevel1);
    }
    if (f.Tank2Mode == TankCalculated) {
        std::int64_t r = CounterBlock.FuelRemaining2;
        if ((code == 11 && f.Tank1Mode == TankSender) || code == 13)
            r += differential ? d2 - e2 : -d2 - e2;
        else
            r -= d2;
        changed |= StoreRemaining(r, CounterBlock.FuelRemaining2, p2, f.Tank2Settings.Size, FuelLevel2);
    }

    const std::uint64_t totalScale = GallonFuelUnit() ? 10 : 1;  // tenths of a gallon
    changed |= AddToTotal(CounterBlock.FuelUsedTotal1, static_cast<std::uint64_t>(d1) * totalScale, p1, FuelUsedShown1);
    changed |= AddToTotal(CounterBlock.FuelUsedTotal2, static_cast<std::uint64_t>(d2) * totalScale, p2, FuelUsedShown2);
    return changed;
}

// Range and endurance from the flow and fuel that the fuel system counts. Codes 2 to 9 show neither.
void ComputeRangeAndEndurance() {
    const TFuelSettings& f = SettingsRecord.FuelSettings;
    const std::uint8_t code = FuelSystemCode;
    const std::int32_t t1 = f.Tank1AddToRange == 1 ? FuelLevel1 : 0;
    const std::int32_t t2 = f.Tank2AddToRange == 1 ? FuelLevel2 : 0;
    const std::int32_t flow1 = FuelFlow1;
    const std::int32_t flow2 = FuelFlow2;
    const std::int32_t combined = f.FlowMode == FlowDifferential ? flow1 - flow2 : flow1 + flow2;
    const std::int32_t flowOn = f.Flow1On == 1 ? flow1 : flow2;

    std::int32_t flow = 0;
    std::int32_t fuel = 0;
    switch (code) {
        case 0: flow = flow1; fuel = t1; break;
        case 1: flow = flow2; fuel = t2; break;
        case 10: flow = flow1 + flow2; fuel = t1 + t2; break;
        case 11: {
            flow = f.Flow1On == 1 && f.Flow2On == 1 ? combined : flowOn;
            const bool bothSenders = f.Tank1Mode == TankSender && f.Tank2Mode == TankSender;
            const bool onlyTank1Calculated = f.Tank1Mode == TankCalculated && f.Tank2Mode != TankCalculated;
            fuel = bothSenders ? t1 + t2 : onlyTank1Calculated ? t2 : t1;
            break;
        }
        case 12: flow = combined; fuel = t1; break;
        case 13: flow = combined; fuel = t2; break;
        case 14: flow = flowOn; fuel = t1 + t2; break;
        default: return;
    }
    flow = std::max(flow, 0);

    if (fuel == 0) {
        Range = 0;
        Endurance = 0;
        return;
    }
    if (flow == 0) {
        Range = NoValue;
        Endurance = NoValue;
        return;
    }
    // The GPS speed belongs to the fix once its position has arrived, as on the GPS page.
    const std::int64_t speed = GpsFixHasPosition() ? GpsData.FuelComputerSpeed : f.CruisingSpeed;
    const bool wholeLitres = !GallonFuelUnit() && f.LitreResolution == 0;
    // Tenths of a unit per hour against whole litres, or against tenths of a litre or gallon.
    const std::int64_t range = wholeLitres ? speed * fuel * 10 / flow : speed * fuel / flow;
    const std::int64_t minutes = wholeLitres ? std::int64_t{fuel} * 600 / flow : std::int64_t{fuel} * 60 / flow;
    // Kept below NoValue, which means that nothing could be computed.
    Range = static_cast<std::uint16_t>(std::clamp<std::int64_t>(range, 0, NoValue - 1));
    Endurance = static_cast<std::uint16_t>(std::clamp<std::int64_t>(minutes, 0, NoValue - 1));
}

}  // namespace

bool GallonFuelUnit() { return (SettingsRecord.FuelSettings.FuelUnit & 1) != 0; }

std::uint32_t InjectorKFactorScale(std::uint16_t k) {
    return SettingsRecord.FuelSettings.FlowSender == FlowSenderInjector ? k * 10u : k;
}

std::uint32_t FlowUnitScale(std::uint16_t k) {
    const std::uint64_t pulses = InjectorKFactorScale(k);
    return static_cast<std::uint32_t>(GallonFuelUnit() ? pulses * 37854 / 10000 : pulses);
}

void ClassifyFuelSystem() {
    TFuelSettings& f = SettingsRecord.FuelSettings;
    const bool flow1 = f.Flow1On == 1;
    const bool flow2 = f.Flow2On == 1;
    const std::uint8_t t1 = f.Tank1Mode;
    const std::uint8_t t2 = f.Tank2Mode;
    const bool dual = f.FlowMode == FlowDual;

    std::uint8_t code = 9;  // nothing usable
    if (!flow1 && !flow2) {
        if (t1 == TankSender && t2 == TankSender) code = 4;
        else if (t1 == TankSender && t2 == TankOff) code = 2;
        else if (t2 == TankSender && t1 == TankOff) code = 3;
    } else if (t1 == TankOff && t2 == TankOff) {
        code = flow1 && flow2 ? (dual ? 7 : 8) : flow1 ? 5 : 6;
        f.LitreResolution = 0;
    } else if (flow1 && flow2) {
        if (Fitted(t1) && Fitted(t2)) code = dual ? 10 : 11;
        else if (Fitted(t1) && t2 == TankOff) code = dual ? 9 : 12;
        else if (Fitted(t2) && t1 == TankOff) code = dual ? 9 : 13;
    } else if (Fitted(t1) && Fitted(t2)) {
        if (t1 == TankSender && t2 == TankSender) {
            code = 11;
        } else {
            // One flow feeds both tanks, one of them calculated: both count with its K-factor.
            if (flow1)
                f.KFactor2 = f.KFactor1;
            else
                f.KFactor1 = f.KFactor2;
            code = 14;
        }
    } else if (flow1 && Fitted(t1)) {
        code = 0;
    } else if (flow2 && Fitted(t2)) {
        code = 1;
    }
    FuelSystemCode = code;
}

void ProcessFuelLevel1() {
    const TFuelSettings& f = SettingsRecord.FuelSettings;
    ProcessFuelLevel({f.Tank1Settings, f.Tank1Mode, CounterBlock.FuelRemaining1, f.KFactor1, SensorUnitData.FuelLevelRaw1,
                      FuelLevelAdc1, FuelSenderFail1, TankFilter1, FuelLevel1, AlarmBitFuelLevel1});
}

void ProcessFuelLevel2() {
    const TFuelSettings& f = SettingsRecord.FuelSettings;
    ProcessFuelLevel({f.Tank2Settings, f.Tank2Mode, CounterBlock.FuelRemaining2, f.KFactor2, SensorUnitData.FuelLevelRaw2,
                      FuelLevelAdc2, FuelSenderFail2, TankFilter2, FuelLevel2, AlarmBitFuelLevel2});
}

void RunFuelComputer() {
    const TFuelSettings& f = SettingsRecord.FuelSettings;
    const std::uint32_t p1 = NonZeroDivisor(FlowUnitScale(f.KFactor1));
    const std::uint32_t p2 = NonZeroDivisor(FlowUnitScale(f.KFactor2));

    // Tenths of a unit per hour from the inputs counted in one measuring period.
    const std::uint32_t period = FlowPeriod[0];
    if (period > 0 && period < 100000) {
        const std::uint64_t q = 360000000u / period;
        FuelFlow1 = SaturateU16(q * FlowInput(SensorUnitData.FlowPulses1, SensorUnitData.InjectorDuty1) / p1);
        FuelFlow2 = SaturateU16(q * FlowInput(SensorUnitData.FlowPulses2, SensorUnitData.InjectorDuty2) / p2);
    } else {
        FuelFlow1 = 0;
        FuelFlow2 = 0;
    }

    bool changed = false;
    if (FuelBookingDue != 0) {
        FuelBookingDue = 0;
        changed = BookFuel(p1, p2);
    }
    ComputeRangeAndEndurance();
    if (changed) SaveFuelStateHook();
}
