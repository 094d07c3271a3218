#include "display/value_format.h"

#include <cstdio>

#include "display/settings.h"

void FormatMapValue(char (&out)[ValueTextSize], std::int16_t value) {
    if (SettingsRecord.MapSettings.Unit == 0)
        std::snprintf(out, sizeof out, "%d", value);
    else
        std::snprintf(out, sizeof out, "%.1f", value * 0.1);
}

void FormatDecimalValue(char (&out)[ValueTextSize], std::int32_t value, std::uint8_t decimals) {
    if (decimals == 0)
        std::snprintf(out, sizeof out, "%d", value);
    else if (decimals == 1)
        std::snprintf(out, sizeof out, "%.1f", value * 0.1);
    else
        std::snprintf(out, sizeof out, "%.2f", value * 0.01);
}
