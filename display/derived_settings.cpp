/*
 * Each entry point first replaces or rebuilds the settings record, then recomputes FuelSystemCode
 * and RpmConstant from it.
 */
#include "display/derived_settings.h"

#include "display/channels.h"
#include "display/fuel.h"
#include "display/records.h"
#include "display/settings.h"
#include "display/settings_file.h"

void UpdateDerivedSettings() {
    ClassifyFuelSystem();
    ComputeRpmConstant();
}

void LoadFactoryDefaults() {
    StoreFactoryDefaults();
    UpdateDerivedSettings();
    // Stored after the derived step, since ClassifyFuelSystem may rewrite K-factors and
    // LitreResolution in the record.
    SaveSettingsHook();
}

bool RecallSettingsImage(const std::uint8_t* bytes, std::size_t size) {
    if (!LoadSettingsImage(bytes, size)) return false;
    UpdateDerivedSettings();
    return true;
}

bool RecallSettingsFile(const char* path) {
    if (!LoadSettingsFile(path)) return false;
    UpdateDerivedSettings();
    return true;
}
