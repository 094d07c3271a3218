// Runs the whole channel processing over arbitrary settings and inputs: the settings record as a
// loaded file may hold it (only its check code is tested), then the raw readings, calibration, ECU
// values and the fuel counters. Every processor must stay defined: no division by zero, no
// overflow, no read outside a table.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "display/channels.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/records.h"
#include "display/senders.h"
#include "display/settings.h"
#include "display/thermocouple.h"
#include "display/unit_state.h"

namespace {

// Copies the next bytes of the input over `target`; what the input lacks stays 0.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}

    template <typename T>
    void Fill(T& target) {
        std::memset(&target, 0, sizeof target);
        const std::size_t n = left_ < sizeof target ? left_ : sizeof target;
        std::memcpy(&target, data_, n);
        data_ += n;
        left_ -= n;
    }

private:
    const std::uint8_t* data_;
    std::size_t left_;
};

void ProcessAnalogInputs() {
    for (std::uint8_t n = 0; n < AnalogInputCount; ++n) {
        ActivePressureChannel = &SettingsRecord.AnalogPressure[n];
        ProcessAnalogPressure(n);
        ActiveTemperatureChannel = &SettingsRecord.AnalogTemperature[n];
        ProcessAnalogTemperature(n);
        ActiveCurrentChannel = &SettingsRecord.AnalogCurrent[n];
        ProcessAnalogCurrent(n);
        ActiveGenericChannel = &SettingsRecord.AnalogGeneric[n];
        ProcessAnalogGeneric(n);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader input(data, size);
    input.Fill(SettingsRecord);
    input.Fill(SensorUnitData);
    input.Fill(CalibrationData);
    input.Fill(UlPowerData);
    input.Fill(RotaxLaneA);
    input.Fill(RotaxLaneB);
    input.Fill(CounterBlock);
    input.Fill(FlowPeriod);
    input.Fill(LeanModeOn);
    input.Fill(CruiseModeOn);
    input.Fill(OatRaw);
    AlarmHoldoff = 0;

    ClassifyFuelSystem();
    ComputeRpmConstant();
    // Two frames, so the filters and the lean state start from values of the first.
    for (int frame = 0; frame < 2; ++frame) {
        ProcessVolts();
        ProcessOat();
        ProcessColdJunction();
        ProcessFuelLevel1();
        ProcessFuelLevel2();
        for (std::uint8_t n = 0; n < TemperatureChannelCount; ++n) ProcessEgtChannel(n);
        ProcessRpm();
        FuelBookingDue = 1;
        RunFuelComputer();
        ProcessAnalogInputs();
        ProcessMap();
        ProcessFuelPressure();
        ProcessCurrent();
    }
    ProcessRpmDirect();
    ProcessFuelFlowDirect();
    ProcessOilPressureDirect();
    ProcessOilTemperatureDirect();
    ProcessFuelPressureDirect();
    ProcessAirTemperatureDirect();
    ProcessEcuTemperatureDirect();
    for (std::int32_t t : {-32768, -300, 0, 1400, 32767})
        for (std::uint8_t type = 0; type < 4; ++type) EmfToTemperature(TemperatureToEmf(t, type), type);
    return 0;
}
