#include "viewer/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vistrel {
namespace {

constexpr double kFinestScale = 1e15;  // steps of more decimals are taken as they are
constexpr double kLongestTime = 1e12;  // seconds; far beyond any scroll, and within a long long of tenths

// How far below a tick (k / 10 rounded to a double) its value may lie and still show its tenth.
constexpr double kTenthSlack = 1e-6;

// The steps that a value axis's range spans at most, out to its round ends.
constexpr int kValueRangeSteps = 10;

// A step of few decimals taken as a whole number of units of a power of ten: a multiple of it is
// then a whole number divided by that power, which lands on the double nearest to the decimal
// (3 * 0.1 misses 0.3). Other steps are taken as they are.
struct DecimalStep {
    double units;
    double scale;

    explicit DecimalStep(double step) : units(step), scale(1) {
        for (double power = 1; power <= kFinestScale; power *= 10) {
            const double whole = std::round(step * power);
            if (whole >= 1 && std::abs(step * power - whole) <= 1e-9 * whole) {
                units = whole;
                scale = power;
                return;
            }
        }
    }
    double Multiple(double k) const { return k * units / scale; }
};

}  // namespace

double TimeTickStep(double span, int most) {
    static constexpr double kSteps[] = {0.1, 0.2,  0.5,  1,    2,    5,    10,    15,    30,    60,    120,
                                        300, 600,  900,  1800, 3600, 7200, 10800, 21600, 43200, 86400};
    static constexpr std::size_t kWholeSecond = 3;
    const std::size_t finest = span >= 2 ? kWholeSecond : 0;  // whole seconds give two ticks or more
    // The finest step that gives at most `most` ticks, but none so coarse that the range may hold
    // fewer than two.
    std::size_t step = finest;
    while (step + 1 < std::size(kSteps) && span / kSteps[step] > most) ++step;
    while (step > finest && span < 2 * kSteps[step]) --step;
    return kSteps[step];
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
    if (!(step > 0) || !(first <= last) || !std::isfinite(step)) return ticks;
    const DecimalStep decimal(step);
    double previous = -std::numeric_limits<double>::infinity();
    for (double k = std::ceil(first / step) - 1;; ++k) {
        const double tick = decimal.Multiple(k);
        // Past the range, or where a double no longer tells one tick from the next (huge values).
        if (tick > last || !(tick > previous)) break;
        previous = tick;
        if (tick >= first) ticks.push_back(tick);
    }
    return ticks;
}

AxisRange RoundValueRange(double low, double high) {
    const double step = ValueTickStep(high - low, kValueRangeSteps);
    const DecimalStep decimal(step);
    // The multiples nearest to the values on their outer side; a quotient a hair off a whole number
    // (0.3 / 0.1 is 2.9999999999999996) would otherwise give one step more.
    double below = std::floor(low / step), above = std::ceil(high / step);
    if (decimal.Multiple(below + 1) <= low) ++below;
    if (decimal.Multiple(above - 1) >= high) --above;
    return {decimal.Multiple(below), decimal.Multiple(above)};
}

std::string TimeOfDayText(double second, bool tenths) {
    const double bounded = std::clamp(second, -kLongestTime, kLongestTime);
    const auto tenth = static_cast<long long>(std::floor(bounded * 10 + kTenthSlack));
    const long long whole = tenth / 10;
    char text[48];
    const int length =
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    if (tenths) std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), ".%lld", tenth % 10);
    return text;
}

}  // namespace vistrel
