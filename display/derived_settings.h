#pragma once
// The values that follow from the settings record: FuelSystemCode (whose classification may also
// even out the K-factors and reset LitreResolution in the record) and RpmConstant. The fuel computer
// and channel processing own them and both build on the record, so the steps that replace the whole
// record and then bring these up to date sit here, above all three: the record's own files include
// neither.
#include <cstddef>
#include <cstdint>

// ClassifyFuelSystem, then ComputeRpmConstant.
void UpdateDerivedSettings();

// The factory record (StoreFactoryDefaults), its derived values, then the device is asked to store
// the record.
void LoadFactoryDefaults();

// A settings image or file taken as LoadSettingsImage / LoadSettingsFile take it, then the derived
// values follow the loaded record. A rejected one changes nothing and gives false.
bool RecallSettingsImage(const std::uint8_t* bytes, std::size_t size);
bool RecallSettingsFile(const char* path);
