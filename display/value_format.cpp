/*
 * Turns scaled integers and the magnetic variation into text in fixed 16-byte buffers through
 * snprintf, which cuts a long result short instead of writing past the buffer. SplitWholeMinutes
 * supplies the degrees and minutes that FormatMagneticVariation prints.
 */
#include "display/value_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "display/magnetic_model.h"
#include "display/settings.h"

void FormatMapValue(char (&out)[ValueTextSize], std::int16_t value) {
    // Unit 0 prints the raw value; any other unit reads it as tenths, so 295 shows as 29.5.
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

DegreesMinutes SplitWholeMinutes(double degrees) {
    const double magnitude = std::isnan(degrees) ? 0.0 : std::min(std::fabs(degrees), 360.0);
    // Example: −12.505° is 750.3 minutes, rounded to 750, giving 12° 30' with negative set.
    const auto minutes = static_cast<std::int32_t>(std::lround(magnitude * 60.0));
    // The sign is taken from the input, not from the magnitude: NaN compares false and so reads as
    // not negative.
    return {minutes / 60, minutes % 60, degrees < 0};
}

void FormatMagneticVariation(char (&out)[ValueTextSize]) {
    if (!MagneticVariationAvailable()) {
        std::snprintf(out, sizeof out, "---");
        return;
    }
    const DegreesMinutes v = SplitWholeMinutes(MagneticVariation);
    // Zero variation prints with 'E', since only values below 0 count as west.
    std::snprintf(out, sizeof out, "%d\xB0%d%c", v.degrees, v.minutes, v.negative ? 'W' : 'E');
}
