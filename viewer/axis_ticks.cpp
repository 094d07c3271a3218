#include "viewer/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

double TimeTickStep(double span, int most) {
    static constexpr double kSteps[] = {1,    2,    5,    10,   15,    30,    60,    120,   300,
                                        600,  900,  1800, 3600, 7200,  10800, 21600, 43200, 86400};
    most = std::max(most, 1);
    for (const double step : kSteps) {
        if (span / step <= most) return step;
    }
    return kSteps[std::size(kSteps) - 1];
}

double ValueTickStep(double span, int most) {
    most = std::max(most, 1);
    if (!(span > 0) || !std::isfinite(span)) return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(span / most)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (span / (factor * magnitude) <= most) return factor * magnitude;
    }
    return 10 * magnitude;
}

std::vector<double> TicksBetween(double first, double last, double step) {
    std::vector<double> ticks;
    if (!(step > 0) || !(first <= last)) return ticks;
    for (double k = std::ceil(first / step); k * step <= last; ++k) ticks.push_back(k * step);
    return ticks;
}

}  // namespace vistrel
