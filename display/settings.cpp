/*
 * Defines the live settings record, the option text lists that its enumeration fields index, and
 * the factory values. StoreFactoryDefaults first zeroes the whole image and then assigns each
 * block from designated initializers or from the channel and tank factory helpers, so record-level
 * pads such as Pad289 end as zero too. The four analog inputs start from the shared channel
 * factories, and a few inputs are then relabelled and moved. The dwell and channel-count readers
 * clamp raw record fields, so any loaded byte pattern still yields an index inside its table.
 */
#include "display/settings.h"

#include <algorithm>
#include <cstring>
#include <iterator>


// The factory values below name only the fields that are not 0; every member left out of a
// designated initializer, pads and reserved fields included, is 0 by the language's rule.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// Aligned so that every field sits on a multiple of its own size in memory as in the file.
alignas(4) TSettingsRecord SettingsRecord;

// Each list's second bound is its longest entry plus the NUL, e.g. 10 for "AUTOMATIC" of nine
// letters; OptionText reads them by these bounds.
const char OffOnTexts[2][4] = {"OFF", "ON"};
const char NoYesTexts[2][4] = {"NO", "YES"};
const char FlightDetectTexts[2][10] = {"MANUAL", "AUTOMATIC"};
const char RpmModeTexts[3][8] = {"RPM", "PERCENT", "OFF"};
const char RpmIncrementTexts[5][8] = {"1 RPM", "5 RPM", "10 RPM", "50 RPM", "100 RPM"};
const char RpmPositionTexts[2][6] = {"RIGHT", "LEFT"};
const char RpmStyleTexts[2][8] = {"CLASSIC", "ARCS"};
const char ProbeModeTexts[2][9] = {"HIGHEST", "SCANNING"};
const char EgtProbeTypeTexts[3][7] = {"K-TYPE", "J-TYPE", "E-TYPE"};
const char ChtProbeTypeTexts[4][14] = {"K-TYPE", "J-TYPE", "E-TYPE", "NTC (AUX 1/2)"};
// The escape is split from the letter because C is a hex digit, and "\xB0C" would be read as a
// single escape.
const char DegreeUnitTexts[2][3] = {"\xB0" "C", "\xB0" "F"};
const char FlowSenderTexts[2][9] = {"TURBINE", "INJECTOR"};
const char FuelUnitTexts[6][9] = {"LITRE/SM", "GAL/SM", "LITRE/NM", "GAL/NM", "LITRE/KM", "GAL/KM"};
const char FlowModeTexts[3][13] = {"DUAL", "DIFFERENTIAL", "SUMMATION"};
const char TankModeTexts[3][11] = {"SENDER", "CALCULATED", "OFF"};
const char InjectorPolarityTexts[2][5] = {"LOW", "HIGH"};
const char TankFilterTexts[4][7] = {"NONE", "LOW", "MEDIUM", "HIGH"};
const char LitreResolutionTexts[2][5] = {"1L", "0.1L"};
const char MapFilterTexts[3][5] = {"NONE", "FAST", "SLOW"};
const char MapUnitTexts[2][4] = {"mb", "\"Hg"};
const char MapStyleTexts[2][5] = {"ARC", "TEXT"};
const char AnalogInputTypeTexts[5][12] = {"OFF", "PRESSURE", "TEMPERATURE", "CURRENT", "GENERIC"};
const char SenderTypeTexts[3][10] = {"RESISTIVE", "VOLTAGE", "CURRENT"};
const char ResistiveTableSourceTexts[2][5] = {"USER", "VDO"};
const char VoltageTableSourceTexts[3][9] = {"USER", "UMA", "0.5-4.5V"};
const char CurrentTableSourceTexts[2][7] = {"USER", "4-20mA"};
// Units 1 and 2 both show "psi" on the pages; only the setup list below marks unit 2 as tenths of
// a psi.
const char PressureUnitTexts[3][4] = {"bar", "psi", "psi"};
const char PressureUnitSetupTexts[3][9] = {"bar", "psi", "psi(0.1)"};
const char VoltageModelTexts[12][9] = {"N1EU07", "N1EU35",  "N1EU100", "T1EU07", "T1EU35",  "T1EU100",
                                      "T1EU70", "T1EU70A", "T1EU150", "N1EU70", "N1EU70A", "N1EU150"};
const char ResistiveRangeTexts[3][7] = {"2 bar", "5 bar", "10 bar"};
const char BarStyleTexts[2][11] = {"HORIZONTAL", "VERTICAL"};
const char FuelPressureStyleTexts[3][13] = {"HORIZONTAL 1", "VERTICAL", "HORIZONTAL 2"};
const char OatStyleTexts[3][11] = {"HORIZONTAL", "VERTICAL", "TEXT"};
// The index is SensorType: 0, 2 and 3 pick their own built-in tables, 4 is SensorLm335, 5 is
// SensorUser, and 1 falls to the default NTC table.
const char TemperatureSensorTexts[6][10] = {"VDO 120\xB0" "C", "VDO 150\xB0" "C", "ZRP NTC",
                                            "WESTACH",          "LM335",            "USER"};
const char DecimalsTexts[3][5] = {"XXX", "XX.X", "X.XX"};
const char EcuTypeTexts[3][12] = {"NONE", "ROTAX 91XiS", "UL POWER"};
const char EcuConnectionTexts[2][7] = {"ZEDA", "DIRECT"};
const char EcuLaneTexts[2][7] = {"LANE A", "LANE B"};
const char GpsOnTexts[2][9] = {"OFF", "EXTERNAL"};
const char PositionFormatTexts[3][8] = {"d\xB0" "m.mmm", "d\xB0" "m's.s", "d.dddd\xB0"};
const char AltitudeUnitTexts[2][3] = {"ft", "m"};
const char SpeedUnitTexts[3][6] = {"mph", "km/h", "knots"};
const char ShortSpeedUnitTexts[3][5] = {"mph", "km/h", "kts"};
// Each FuelUnit's distance gives its speed: SM pairs with mph, NM with kts and KM with km/h,
// litres and gallons alike.
const char FuelSpeedUnitTexts[6][5] = {"mph", "mph", "kts", "kts", "km/h", "km/h"};
const char CourseReferenceTexts[2][9] = {"MAGNETIC", "TRUE"};
const char VariationModeTexts[2][7] = {"AUTO", "MANUAL"};
const char GpsBaudTexts[10][7] = {"1200",  "2400",  "4800",  "9600",  "14400",
                                  "19200", "28800", "38400", "57600", "115200"};
const char TimerStartSourceTexts[3][6] = {"POWER", "RPM 1", "RPM 2"};
const char HobbsHourFormatTexts[2][8] = {"DECIMAL", "MINUTES"};

// Read only through ScanDwellTicks, which holds the index to the seven entries.
const std::uint8_t ScanDwellTable[7] = {1, 3, 5, 10, 15, 30, 60};

namespace {

// Factory values shared by the four analog inputs; the per-input changes follow in LoadFactoryDefaults.
PressureChannelSettings FactoryPressureChannel() {
    // A resistive sender with TableSource 1 and ResistiveRange 2, so PressureSenderTableIndex
    // gives table 3 + 2 = 5, or 6 + 2 = 8 on analog input 2; Table is read only when the source is
    // USER.
    return {.SenderType = 0, .TableSource = 1, .Unit = 0, .LowEndValue = 0, .HighEndValue = 100,
            .Label = "AUX ", .DisplayMax = 100, .DisplayMin = 0, .LowAlarm = 15, .LowAlarmOn = 1,
            .HighAlarm = 80, .LowCaution = 25, .HighCaution = 70, .HighAlarmOn = 1, .VoltageModel = 0,
            .ResistiveRange = 2, .Table = BuiltInSenderTables[FactoryPressureTable], .X = 320, .Y = 132,
            .Style = 0, .Width = 130, .Height = 8};
}

TemperatureChannelSettings FactoryTemperatureChannel() {
    // SensorType 1 is "VDO 150°C", which TemperatureSenderTableIndex maps to DefaultNtcTable (16).
    return {.Label = "AUX ", .DisplayMax = 150, .DisplayMin = 50, .LowAlarm = 70, .LowAlarmOn = 1,
            .HighAlarm = 135, .LowCaution = 90, .HighCaution = 120, .HighAlarmOn = 1, .SensorType = 1,
            .Offset = 0, .Table = BuiltInSenderTables[FactoryTemperatureTable], .X = 320, .Y = 132,
            .Style = 0, .Width = 130, .Height = 8};
}

CurrentChannelSettings FactoryCurrentChannel() {
    // Limits lie symmetrically around zero, so the scale runs from −50 to 50 A; this record type
    // has no sender table.
    return {.DisplayMax = 50, .DisplayMin = -50, .LowAlarm = -40, .LowAlarmOn = 1, .HighAlarm = 40,
            .LowCaution = -30, .HighCaution = 30, .HighAlarmOn = 1, .Gain = 315, .X = 320, .Y = 132,
            .Style = 0, .Width = 130, .Height = 8};
}

GenericChannelSettings FactoryGenericChannel() {
    // Table 2 is the straight line from reading 0 to 4095 for values 0 to 100, and Decimals 0
    // shows "XXX".
    return {.Label = "GEN ", .UnitText = "%  ", .Decimals = 0, .DisplayMax = 100, .DisplayMin = 0,
            .LowAlarm = 10, .LowAlarmOn = 1, .HighAlarm = 90, .LowCaution = 20, .HighCaution = 80,
            .HighAlarmOn = 1, .Table = BuiltInSenderTables[FactoryGenericTable], .X = 320, .Y = 132,
            .Style = 0, .Width = 130, .Height = 8};
}

TankSettings FactoryTank() {
    // The calibration readings fall from 809 at an empty tank to 251 at a full one; Filter 3 is
    // "HIGH".
    return {.Size = 45, .LowAlarmOn = 1, .LowAlarm = 10, .LowCaution = 20,
            .Calibration = {809, 680, 520, 427, 356, 251}, .Filter = 3};
}

}  // namespace

void StoreFactoryDefaults() {
    TSettingsRecord& s = SettingsRecord;
    // Zeroing the full image first covers the pads and fields between the blocks that no
    // assignment below names.
    std::memset(&s, 0, sizeof s);

    s.Version = FirmwareVersion;
    s.FlightLogSettings = {.FlightDetect = 0, .MinRpm1 = 1000, .MinRpm2 = 1000, .MinGroundSpeed = 30};
    // PulsesPerRev is held ×100, so 600 means 6 pulses per revolution; Increment 0 is "1 RPM".
    s.Rpm1Settings = {.Mode = 0, .FullScaleRpm = 6000, .DisplayMax = 6000, .DisplayMin = 0, .LowAlarm = 500,
                      .LowAlarmOn = 0, .HighAlarm = 5800, .HighAlarmOn = 1, .LowCaution = 1000,
                      .HighCaution = 5500, .AvoidHigh = 3500, .AvoidLow = 3000, .AvoidOn = 0,
                      .PulsesPerRev = 600, .Increment = 0, .Label = "ENGINE", .X = 80, .Y = 100,
                      .ArcWidth = 7};

    // Mode 2 is "OFF", so the second RPM input starts unused.
    s.Rpm2Settings = {.Mode = 2, .FullScaleRpm = 1000, .DisplayMax = 1500, .DisplayMin = 0, .LowAlarm = 100,
                      .LowAlarmOn = 1, .HighAlarm = 1200, .HighAlarmOn = 1, .LowCaution = 600,
                      .HighCaution = 1100, .AvoidHigh = 900, .AvoidLow = 800, .AvoidOn = 0,
                      .PulsesPerRev = 100, .Increment = 0, .Label = "ROTOR ", .Position = 0, .Style = 0};
    // Mode 1 is "SCANNING" and ScanDwellIndex 0 gives one slow tick per channel; X and Y place the
    // EGT/CHT panel.
    s.EgtSettings = {.Count = 2, .Mode = 1, .DisplayMax = 850, .DisplayMin = 400, .HighAlarm = 800,
                     .Caution = 700, .HighAlarmOn = 1, .ProbeType = 0, .ScanDwellIndex = 0, .X = 0, .Y = 230,
                     .Reserved18 = 7};
    s.TemperatureUnit = 0;
    // With two EGTs, ChtChannelCount gives min(2, 12 − 2) = 2; this block's X and Y are stored
    // only.
    s.ChtSettings = {.Count = 2, .Mode = 1, .DisplayMax = 150, .DisplayMin = 0, .HighAlarm = 130,
                     .Caution = 100, .HighAlarmOn = 1, .ProbeType = 0, .ScanDwellIndex = 0, .X = 45, .Y = 35,
                     .Reserved18 = 7};
    // A turbine flow sender at 7000 pulses per litre with fuel in litres; Tank2Mode 2 is "OFF",
    // and tank 1 reads its sender.
    s.FuelSettings = {.FlowSender = 0, .CruisingSpeed = 50, .FuelUnit = 0, .Flow1On = 1, .KFactor1 = 7000,
                      .Flow2On = 0, .KFactor2 = 7000, .FlowMode = 0, .Tank1Mode = 0, .Tank2Mode = 2,
                      .InjectorPolarity = 0, .Tank1Settings = FactoryTank(), .Tank2Settings = FactoryTank(),
                      .LitreResolution = 0, .Tank1AddToRange = 1, .Tank2AddToRange = 1, .FuelPanelX = 280,
                      .FuelPanelY = 147, .Reserved284 = 95, .Reserved286 = 14};

    s.FuelPressureOn = 1;
    s.FuelPressureChannel = FactoryPressureChannel();
    // A voltage sender with TableSource 2 ("0.5-4.5V"); since that is not source 1,
    // PressureSenderTableIndex gives UserSenderTable for this channel. Unit 2 is tenths of a psi.
    s.FuelPressureChannel.SenderType = 1;
    s.FuelPressureChannel.TableSource = 2;
    s.FuelPressureChannel.Unit = 2;
    // Copies five bytes, the terminator included; the Label's sixth byte keeps the zero from the
    // factory channel.
    std::memcpy(s.FuelPressureChannel.Label, "FP  ", sizeof "FP  ");
    s.FuelPressureChannel.Y = 258;
    s.FuelPressureChannel.Style = 2;
    s.FuelPressureChannel.Width = 80;
    // Unit 1 is inches of mercury in tenths, so the scale runs from 26.6 to 44.3 inHg; Filter 1 is
    // "FAST".
    s.MapSettings = {.On = 0, .DisplayMax = 443, .DisplayMin = 266, .LowAlarm = 278, .LowAlarmOn = 1,
                     .HighAlarm = 413, .LowCaution = 292, .HighCaution = 354, .HighAlarmOn = 1, .Filter = 1,
                     .Unit = 1, .X = 195, .Y = 100, .Style = 0, .ArcWidth = 7};

    // Every input receives factory records of all four types, whichever type AnalogInputTypes
    // gives it.
    for (std::uint8_t n = 0; n < AnalogInputCount; ++n) {
        s.AnalogPressure[n] = FactoryPressureChannel();
        s.AnalogTemperature[n] = FactoryTemperatureChannel();
        s.AnalogCurrent[n] = FactoryCurrentChannel();
        s.AnalogGeneric[n] = FactoryGenericChannel();
    }

    // Input 1 oil temperature, inputs 2 and 3 pressures (2 oil pressure), input 4 generic.
    s.AnalogInputTypes[0] = 2;
    s.AnalogInputTypes[1] = 1;
    s.AnalogInputTypes[2] = 1;
    s.AnalogInputTypes[3] = 4;
    std::memcpy(s.AnalogTemperature[0].Label, "OILT", sizeof "OILT");
    s.AnalogTemperature[0].X = 160;
    s.AnalogTemperature[0].Y = 132;
    // Input 2 is index 1, which LookupPressureSender reads through the tables of analog input 2:
    // with ResistiveRange 2 that is table 8.
    std::memcpy(s.AnalogPressure[1].Label, "OILP", sizeof "OILP");
    s.AnalogPressure[1].X = 320;
    s.AnalogPressure[1].Y = 55;
    s.AnalogPressure[2].X = 320;
    s.AnalogPressure[2].Y = 94;

    // Values are tenths of a volt: the scale runs from 8.0 to 20.0 V, with alarms at 10.0 and 15.0
    // V.
    s.VoltsSettings = {.DisplayMax = 200, .DisplayMin = 80, .LowAlarm = 100, .HighAlarm = 150, .LowAlarmOn = 1,
                       .HighAlarmOn = 1, .LowCaution = 110, .HighCaution = 130, .Label = "BAT ", .X = 160,
                       .Y = 55, .Style = 0, .Width = 130, .Height = 8};
    s.CurrentOn = 1;
    // Takes the analog-input current factory record and then moves it to its own place on the
    // page.
    s.CurrentChannel = FactoryCurrentChannel();
    s.CurrentChannel.X = 160;
    s.CurrentChannel.Y = 94;
    // Style 2 is "TEXT" and Unit 0 is °C.
    s.OatSettings = {.On = 1, .DisplayMax = 100, .DisplayMin = -50, .LowAlarm = 0, .HighAlarm = 60,
                     .LowAlarmOn = 1, .HighAlarmOn = 1, .Unit = 0, .X = 258, .Y = 94, .Style = 2, .Width = 97,
                     .Height = 8};
    s.EcuSettings = {.EcuType = 0, .EcuTempUnit = 0, .EcuConnection = 0, .EcuLane = 0};
    // PositionFormat 2 is "d.dddd°" and GpsBaudIndex 3 is "9600".
    s.GpsSettings = {.GpsOn = 1, .PositionFormat = 2, .AltitudeUnit = 0, .SpeedUnit = 0, .CourseReference = 0,
                     .VariationMode = 0, .ManualVariation = 0, .GpsBaudIndex = 3};
    // TimerStartSource 1 is "RPM 1", with 1000 RPM as the Hobbs minimum.
    s.TimerSettings = {.TimerStartSource = 1, .HobbsMinimumRpm = 1000, .UtcOffsetMinutes = 0, .HobbsCode = 0,
                       .HobbsHourFormat = 0};
    // The registration's eight characters and NUL fill all nine bytes; the empty path leaves
    // InfoLastPath all zero.
    s.MiscSettings = {.DataRecordingOn = 1, .Registration = "REG NO  ", .Backlight = 31,
                      .InfoViewerLastMode = 0, .InfoLastPath = ""};
}

// Any index beyond the table takes the last entry: index 200 gives 60.
std::uint8_t ScanDwellTicks(std::uint8_t scanDwellIndex) {
    constexpr std::uint8_t last = std::size(ScanDwellTable) - 1;
    return ScanDwellTable[std::min(scanDwellIndex, last)];
}

// A loaded Count above 12 is read as 12, leaving no channels for the CHTs.
std::uint8_t EgtChannelCount() {
    return std::min(SettingsRecord.EgtSettings.Count, TemperatureChannelCount);
}

// The CHTs get what the EGTs leave: with 8 EGTs and a Count of 6 this gives min(6, 12 − 8) = 4.
// The explicit type is needed because the subtraction yields an int.
std::uint8_t ChtChannelCount() {
    return std::min<std::uint8_t>(SettingsRecord.ChtSettings.Count, TemperatureChannelCount - EgtChannelCount());
}
