/*
 * Rounds a tenths-scaled double half away from zero: -25 gives -2.5, then -3.0, then -3.
 */
#include "display/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::int32_t RoundTenths(double value) {
    const double tenth = value * 0.1;
    const double rounded = std::trunc(tenth < 0 ? tenth - 0.5 : tenth + 0.5);
    // A NaN input yields NaN here, which clamp cannot order, so it is mapped to 0.
    if (std::isnan(rounded)) return 0;
    return static_cast<std::int32_t>(std::clamp(rounded, static_cast<double>(std::numeric_limits<std::int32_t>::lowest()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}
