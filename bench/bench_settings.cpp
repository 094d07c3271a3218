// Settings file save and load, and one pass of every sender lookup.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "display/derived_settings.h"
#include "display/inputs.h"
#include "display/senders.h"
#include "display/settings.h"
#include "display/settings_file.h"

namespace {

// A settings file in a folder of its own, removed afterwards.
class SettingsFileFolder {
public:
    // mkdtemp replaces the XXXXXX in folder_'s own buffer and creates the folder, so file_ must be
    // built only after it succeeds. If it fails, the process aborts, because no benchmark could
    // then write its file.
    SettingsFileFolder() {
        folder_ = "/tmp/vexlor-bench-XXXXXX";
        if (mkdtemp(folder_.data()) == nullptr) std::abort();
        file_ = folder_ + "/VEXLOR2.EMS";
    }
    // The file is removed first, because std::remove removes a directory only when it is empty.
    ~SettingsFileFolder() {
        std::remove(file_.c_str());
        std::remove(folder_.c_str());
    }
    const char* File() const { return file_.c_str(); }

private:
    std::string folder_;
    std::string file_;
};

// Each iteration writes the whole file again at the same path. A failed save marks the run as
// errored.
void BM_SaveSettingsFile(benchmark::State& state) {
    LoadFactoryDefaults();
    SettingsFileFolder folder;
    for (auto _ : state)
        if (!SaveSettingsFile(folder.File())) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveSettingsFile);

void BM_LoadSettingsFile(benchmark::State& state) {
    LoadFactoryDefaults();
    SettingsFileFolder folder;
    // Saves once before the loop, so each timed recall has a file to read.
    if (!SaveSettingsFile(folder.File())) state.SkipWithError("save failed");
    for (auto _ : state)
        if (!RecallSettingsFile(folder.File())) state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadSettingsFile);

void BM_ComputeSettingsCrc(benchmark::State& state) {
    LoadFactoryDefaults();
    // The CRC is taken over the raw bytes of the settings record, SettingsRecordSize of them.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ComputeSettingsCrc(reinterpret_cast<const std::uint8_t*>(&SettingsRecord), SettingsRecordSize));
}
BENCHMARK(BM_ComputeSettingsCrc);

// One frame's worth of sender lookups: every built-in table and every lookup function once, at
// readings spread over the 12-bit range.
void BM_SenderLookupPass(benchmark::State& state) {
    LoadFactoryDefaults();
    std::uint16_t reading = 0;
    for (auto _ : state) {
        // The reading steps by 997 modulo 4096: 0, 997, 1994, 2991, 3988, then 889. Because 997 is
        // odd, the steps visit every 12-bit value within 4096 iterations.
        reading = static_cast<std::uint16_t>((reading + 997) & 0x0FFF);
        std::int16_t value = 0;
        for (const SensorTable& table : BuiltInSenderTables) LookupSensorTable(table, reading, value);
        for (std::uint8_t n = 0; n < AnalogInputCount; ++n) {
            AnalogAdc[n] = reading;
            // Each lookup takes only the input number, so the matching channel's settings are set
            // in the active-channel pointer just before it.
            ActivePressureChannel = &SettingsRecord.AnalogPressure[n];
            LookupPressureSender(n);
            ActiveTemperatureChannel = &SettingsRecord.AnalogTemperature[n];
            LookupTemperatureSender(n);
            LookupSensorTable(SettingsRecord.AnalogGeneric[n].Table, reading, value);
        }
        SensorUnitData.FuelPressureRaw = reading;
        LookupFuelPressureSender();
        benchmark::DoNotOptimize(LookupDefaultNtc(reading));
        // DoNotOptimize keeps the lookups from being dropped as unused.
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_SenderLookupPass);

}  // namespace
