// Feeds arbitrary bytes to the settings loader, then runs every reader of the record over what it
// took. Each input is tried twice: as it stands (almost always rejected by its check code, which
// must leave the record alone) and as a record image with a matching check code appended (always
// taken, whatever its fields hold).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "display/derived_settings.h"
#include "display/inputs.h"
#include "display/senders.h"
#include "display/settings.h"
#include "display/settings_file.h"

namespace {

// Each reader adds its result here; because the variable is volatile, the stores stay in the
// program, so the computations that feed them cannot be dropped as unused.
volatile std::int64_t Sink;  // keeps the readers' results alive

// Traps on a false condition, so the fuzzer records the input as a crash.
void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// The value comes straight from the record and may lie past the end of the list, so the sanitizers
// judge how OptionText handles any index; strlen then walks whatever text it returns.
template <std::size_t Count, std::size_t Width>
void ReadOption(const char (&list)[Count][Width], std::uint8_t value) {
    Sink = Sink + static_cast<std::int64_t>(std::strlen(OptionText(list, value)));
}

// Record text fields are loaded from raw bytes and may hold no terminator; strlen reads to the
// first zero in what FieldText hands back.
template <std::size_t Size>
void ReadText(const char (&field)[Size]) {
    Sink = Sink + static_cast<std::int64_t>(std::strlen(FieldText(field).data()));
}

// Every point's reading and its neighbours, and readings across and beyond the 12-bit range.
void ReadTable(const SensorTable& table) {
    // Starts at zero so that a table with no points still adds a defined number to Sink.
    std::int16_t value = 0;
    // For each point, the readings one below, at and one above it are looked up; a point at 0, for
    // example, also tries -1.
    const std::int16_t count = SensorTablePointCount(table);
    for (std::int16_t i = 0; i < count; ++i)
        for (int step = -1; step <= 1; ++step) LookupSensorTable(table, table.Points[i].Reading + step, value);
    // Fixed readings: the extremes of int16 and uint16, values around zero, the middle, and both
    // ends of a 12-bit range with one step past it.
    for (std::int32_t reading : {-32768, -1, 0, 1, 2048, 4095, 4096, 32767, 65535})
        LookupSensorTable(table, reading, value);
    Sink = Sink + value;
}

// The arithmetic runs in int64, so the product cannot overflow for any int16 or int32 ends;
// ScaleSpan gives the divisor for ends that are equal or reversed.
void ReadScale(std::int64_t displayMax, std::int64_t displayMin, std::int64_t value) {
    Sink = Sink + (value - displayMin) * 240 / ScaleSpan(displayMax, displayMin);
}

// Each bar reads its style text and maps a fixed value of 500 across its display range.
void ReadBar(std::uint8_t style, std::int64_t displayMax, std::int64_t displayMin) {
    ReadOption(BarStyleTexts, style);
    ReadScale(displayMax, displayMin, 500);
}

// TableSource is read against all three source lists and Unit against both unit lists, whatever
// the sender type, so every lookup sees every byte value.
void ReadPressure(const PressureChannelSettings& c) {
    ReadOption(SenderTypeTexts, c.SenderType);
    ReadOption(ResistiveTableSourceTexts, c.TableSource);
    ReadOption(VoltageTableSourceTexts, c.TableSource);
    ReadOption(CurrentTableSourceTexts, c.TableSource);
    ReadOption(PressureUnitTexts, c.Unit);
    ReadOption(PressureUnitSetupTexts, c.Unit);
    ReadOption(VoltageModelTexts, c.VoltageModel);
    ReadOption(ResistiveRangeTexts, c.ResistiveRange);
    ReadOption(OffOnTexts, c.LowAlarmOn);
    ReadOption(OffOnTexts, c.HighAlarmOn);
    ReadText(c.Label);
    ReadTable(c.Table);
    // Style is read both as a bar style and, just below, as a fuel-pressure style.
    ReadBar(c.Style, c.DisplayMax, c.DisplayMin);
    ReadOption(FuelPressureStyleTexts, c.Style);
    // Interpolates with the record's end values, which may be equal, reversed or extreme.
    Sink = Sink + InterpolateRounded(408, 3705, c.LowEndValue, c.HighEndValue, 2000);
}

void ReadTemperature(const TemperatureChannelSettings& c) {
    ReadOption(TemperatureSensorTexts, c.SensorType);
    ReadOption(OffOnTexts, c.LowAlarmOn);
    ReadOption(OffOnTexts, c.HighAlarmOn);
    ReadText(c.Label);
    ReadTable(c.Table);
    ReadBar(c.Style, c.DisplayMax, c.DisplayMin);
}

void ReadCurrent(const CurrentChannelSettings& c) {
    ReadOption(OffOnTexts, c.LowAlarmOn);
    ReadOption(OffOnTexts, c.HighAlarmOn);
    ReadBar(c.Style, c.DisplayMax, c.DisplayMin);
    // Gain is scaled in floating point, so any stored gain reaches the interpolation.
    Sink = Sink + InterpolateRounded(2048, 4096, 0, c.Gain * 10.0, 3000);
}

void ReadGeneric(const GenericChannelSettings& c) {
    ReadOption(DecimalsTexts, c.Decimals);
    ReadOption(OffOnTexts, c.LowAlarmOn);
    ReadOption(OffOnTexts, c.HighAlarmOn);
    ReadText(c.Label);
    ReadText(c.UnitText);
    ReadTable(c.Table);
    ReadBar(c.Style, c.DisplayMax, c.DisplayMin);
}

void ReadTank(const TankSettings& t) {
    ReadOption(OffOnTexts, t.LowAlarmOn);
    ReadOption(TankFilterTexts, t.Filter);
    // A tank size of 0 goes through NonZeroDivisor rather than straight into the division.
    Sink = Sink + 1000 * 100 / NonZeroDivisor(t.Size);
}

void ReadRpm(std::uint8_t mode, std::uint8_t increment, std::int32_t fullScale, std::int32_t displayMax,
             std::int32_t displayMin, std::int32_t pulsesPerRev) {
    ReadOption(RpmModeTexts, mode);
    ReadOption(RpmIncrementTexts, increment);
    // Widened to int64 first, so full-scale values of any sign or size stay within range.
    Sink = Sink + std::int64_t{100000} * 100 / NonZeroDivisor(fullScale);
    Sink = Sink + std::int64_t{60000} / NonZeroDivisor(pulsesPerRev) * 15586;
    ReadScale(displayMax, displayMin, 3000);
}

// ProbeType indexes the EGT list or the CHT list according to the flag.
void ReadProbes(const TProbeSettings& p, bool cht) {
    ReadOption(ProbeModeTexts, p.Mode);
    if (cht)
        ReadOption(ChtProbeTypeTexts, p.ProbeType);
    else
        ReadOption(EgtProbeTypeTexts, p.ProbeType);
    ReadOption(OffOnTexts, p.HighAlarmOn);
    // Any dwell index from the record goes to ScanDwellTicks.
    Sink = Sink + ScanDwellTicks(p.ScanDwellIndex);
    ReadScale(p.DisplayMax, p.DisplayMin, 700);
}

// Every reader of the record, as the unit's code reads it.
void ReadEverySetting() {
    TSettingsRecord& s = SettingsRecord;
    ReadOption(FlightDetectTexts, s.FlightLogSettings.FlightDetect);

    const TRpm1Settings& r1 = s.Rpm1Settings;
    ReadRpm(r1.Mode, r1.Increment, r1.FullScaleRpm, r1.DisplayMax, r1.DisplayMin, r1.PulsesPerRev);
    ReadText(r1.Label);
    const TRpm2Settings& r2 = s.Rpm2Settings;
    ReadRpm(r2.Mode, r2.Increment, r2.FullScaleRpm, r2.DisplayMax, r2.DisplayMin, r2.PulsesPerRev);
    ReadText(r2.Label);
    ReadOption(RpmPositionTexts, r2.Position);
    ReadOption(RpmStyleTexts, r2.Style);

    ReadProbes(s.EgtSettings, false);
    ReadProbes(s.ChtSettings, true);
    // The channel count is derived from the record, so the loop below indexes TempChannel as far
    // as that sum reaches.
    const int channels = EgtChannelCount() + ChtChannelCount();
    for (int i = 0; i < channels; ++i) Sink = Sink + TempChannel[i];
    ReadOption(DegreeUnitTexts, s.TemperatureUnit);

    const TFuelSettings& f = s.FuelSettings;
    ReadOption(FlowSenderTexts, f.FlowSender);
    ReadOption(FuelUnitTexts, f.FuelUnit);
    ReadOption(FlowModeTexts, f.FlowMode);
    ReadOption(TankModeTexts, f.Tank1Mode);
    ReadOption(TankModeTexts, f.Tank2Mode);
    ReadOption(InjectorPolarityTexts, f.InjectorPolarity);
    ReadOption(LitreResolutionTexts, f.LitreResolution);
    ReadOption(NoYesTexts, f.Tank1AddToRange);
    ReadOption(NoYesTexts, f.Tank2AddToRange);
    Sink = Sink + 360000000u / NonZeroDivisor(f.KFactor1) + 360000000u / NonZeroDivisor(f.KFactor2);
    ReadTank(f.Tank1Settings);
    ReadTank(f.Tank2Settings);

    ReadOption(OffOnTexts, s.FuelPressureOn);
    ReadPressure(s.FuelPressureChannel);
    // A fixed raw value gives the fuel-pressure lookup a defined input on every run.
    SensorUnitData.FuelPressureRaw = 2000;
    Sink = Sink + LookupFuelPressureSender();

    const TMapSettings& m = s.MapSettings;
    ReadOption(MapFilterTexts, m.Filter);
    ReadOption(MapUnitTexts, m.Unit);
    ReadOption(MapStyleTexts, m.Style);
    ReadScale(m.DisplayMax, m.DisplayMin, 300);

    for (std::uint8_t n = 0; n < AnalogInputCount; ++n) {
        ReadOption(AnalogInputTypeTexts, s.AnalogInputTypes[n]);
        ReadPressure(s.AnalogPressure[n]);
        ReadTemperature(s.AnalogTemperature[n]);
        ReadCurrent(s.AnalogCurrent[n]);
        ReadGeneric(s.AnalogGeneric[n]);
        // Each input gets its own converter reading: 500 for input 0, 1500 for input 1, and so on.
        AnalogAdc[n] = static_cast<std::uint16_t>(1000 * n + 500);
        ActivePressureChannel = &s.AnalogPressure[n];
        Sink = Sink + LookupPressureSender(n);
        ActiveTemperatureChannel = &s.AnalogTemperature[n];
        // Its result is read back from AuxTemperature[n] on the next line.
        LookupTemperatureSender(n);
        Sink = Sink + AuxTemperature[n];
    }

    const TVoltsSettings& v = s.VoltsSettings;
    ReadText(v.Label);
    ReadBar(v.Style, v.DisplayMax, v.DisplayMin);
    ReadCurrent(s.CurrentChannel);
    ReadOption(OatStyleTexts, s.OatSettings.Style);
    ReadOption(DegreeUnitTexts, s.OatSettings.Unit);
    ReadScale(s.OatSettings.DisplayMax, s.OatSettings.DisplayMin, 20);

    ReadOption(EcuTypeTexts, s.EcuSettings.EcuType);
    ReadOption(DegreeUnitTexts, s.EcuSettings.EcuTempUnit);
    ReadOption(EcuConnectionTexts, s.EcuSettings.EcuConnection);
    ReadOption(EcuLaneTexts, s.EcuSettings.EcuLane);

    const TGpsSettings& g = s.GpsSettings;
    ReadOption(GpsOnTexts, g.GpsOn);
    ReadOption(PositionFormatTexts, g.PositionFormat);
    ReadOption(AltitudeUnitTexts, g.AltitudeUnit);
    ReadOption(SpeedUnitTexts, g.SpeedUnit);
    ReadOption(ShortSpeedUnitTexts, g.SpeedUnit);
    ReadOption(CourseReferenceTexts, g.CourseReference);
    ReadOption(VariationModeTexts, g.VariationMode);
    ReadOption(GpsBaudTexts, g.GpsBaudIndex);

    ReadOption(TimerStartSourceTexts, s.TimerSettings.TimerStartSource);
    ReadOption(HobbsHourFormatTexts, s.TimerSettings.HobbsHourFormat);
    ReadOption(OffOnTexts, s.MiscSettings.DataRecordingOn);
    ReadText(s.MiscSettings.Registration);
    ReadText(s.MiscSettings.InfoLastPath);
}

// Compares only the record part, so a file image's check-code trailer is ignored.
bool RecordEquals(const std::uint8_t* bytes) { return std::memcmp(&SettingsRecord, bytes, SettingsRecordSize) == 0; }

// Appends the record's check code to a file image, in the order the settings file keeps it.
void WithCheckCode(std::uint8_t (&image)[SettingsFileSize]) {
    // The code covers just the record bytes and is stored low byte first; a code of 0x1234 is
    // written as 0x34, then 0x12.
    const std::uint16_t crc = ComputeSettingsCrc(image, SettingsRecordSize);
    image[SettingsRecordSize] = static_cast<std::uint8_t>(crc & 0xFF);
    image[SettingsRecordSize + 1] = static_cast<std::uint8_t>(crc >> 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Starting from factory defaults gives a known record, which the snapshot captures for
    // checking a rejected load.
    LoadFactoryDefaults();
    std::uint8_t before[SettingsRecordSize];
    std::memcpy(before, &SettingsRecord, sizeof before);

    // As it stands: taken only with a matching check code, otherwise nothing changes.
    if (RecallSettingsImage(data, size)) {
        // A taken raw input must be at least a whole file, and the loaded record must carry the
        // firmware's version.
        Check(size >= SettingsFileSize);
        Check(SettingsRecord.Version == FirmwareVersion);
    } else {
        // A rejected input must leave every byte of the record as it was.
        Check(RecordEquals(before));
    }

    // As a record image with its check code: always taken, byte for byte apart from Version and the
    // fuel settings that the fuel-system classification derives (litre resolution, K-factors).
    std::uint8_t image[SettingsFileSize] = {};
    // The image starts zeroed, so a short input is padded with zeros and a long one is cut to the
    // record's size.
    std::memcpy(image, data, size < SettingsRecordSize ? size : SettingsRecordSize);
    WithCheckCode(image);
    // With a matching check code, the load must accept any field contents.
    Check(RecallSettingsImage(image, sizeof image));
    // The expected image takes the firmware version low byte first, since the loaded record
    // carries that version.
    image[0] = FirmwareVersion & 0xFF;
    image[1] = FirmwareVersion >> 8;
    std::uint8_t loaded[SettingsFileSize];
    std::memcpy(loaded, &SettingsRecord, SettingsRecordSize);
    // Both K-factors are two bytes each and come from the fuel-system classification, so the
    // expected image copies them from what was loaded.
    for (const std::size_t derived : {offsetof(TSettingsRecord, FuelSettings.KFactor1),
                                      offsetof(TSettingsRecord, FuelSettings.KFactor2)}) {
        image[derived] = loaded[derived];
        image[derived + 1] = loaded[derived + 1];
    }
    // Litre resolution is a single derived byte.
    const std::size_t resolution = offsetof(TSettingsRecord, FuelSettings.LitreResolution);
    image[resolution] = loaded[resolution];
    Check(RecordEquals(image));

    // What a load derives is already consistent: loading the result again changes nothing.
    WithCheckCode(loaded);
    // The loaded record, given its own check code, must load again and come back unchanged;
    // derived fields are already consistent.
    Check(RecallSettingsImage(loaded, sizeof loaded));
    Check(RecordEquals(loaded));

    // The readers run over the record that the final load left.
    ReadEverySetting();
    return 0;
}
