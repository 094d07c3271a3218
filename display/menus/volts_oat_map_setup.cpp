#include "display/menus/volts_oat_map_setup.h"

#include <cstring>

#include "display/settings.h"

namespace {

void AppendText(char* text, std::size_t size, const char* tail) {
    const std::size_t used = strnlen(text, size);
    if (used + 1 >= size) return;
    std::strncat(text, tail, size - used - 1);
}

}  // namespace

void AppendTempUnit(char* text, std::size_t size) {
    AppendText(text, size, OptionText(DegreeUnitTexts, SettingsRecord.TemperatureUnit));
}

void AppendOatUnit(char* text, std::size_t size) {
    AppendText(text, size, OptionText(DegreeUnitTexts, SettingsRecord.OatSettings.Unit));
}
