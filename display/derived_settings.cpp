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
    SaveSettingsHook();
}

std::uint32_t SettingsRecallCount = 0;

namespace {

bool FollowRecall(bool loaded) {
    if (!loaded) return false;
    UpdateDerivedSettings();
    ++SettingsRecallCount;
    return true;
}

}  // namespace

bool RecallSettingsImage(const std::uint8_t* bytes, std::size_t size) {
    return FollowRecall(LoadSettingsImage(bytes, size));
}

bool RecallSettingsFile(const char* path) { return FollowRecall(LoadSettingsFile(path)); }
