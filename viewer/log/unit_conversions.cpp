/*
 * Each converter tests the combo-box index it is given and scales through Scaled only for the
 * indices it knows, returning the value unchanged for any other.
 */
#include "viewer/log/unit_conversions.h"

namespace vistrel {
namespace {

// The product is formed in extended precision and only then rounded to single precision, so that
// e.g. 100 degrees Celsius become exactly 212 degrees Fahrenheit.
float Scaled(float value, long double factor, long double offset = 0.0L) {
    // The offset is added in long double too, so the result is rounded to float only once.
    return static_cast<float>(static_cast<long double>(value) * factor + offset);
}

constexpr long double kCelsiusToFahrenheit = 9.0L * 0.2L;
constexpr long double kPsiToBar = 0.0689475729L;

}  // namespace

float ConvertTemperature(float value, std::uint8_t unit) {
    return unit == 1 ? Scaled(value, kCelsiusToFahrenheit, 32.0L) : value;
}

float ConvertPressure(float value, std::uint8_t unit) {
    return unit == 1 ? Scaled(value, kPsiToBar) : value;
}

float ConvertAuxValue(float value, std::uint8_t unit) {
    switch (unit) {
        case 1: return Scaled(value, kCelsiusToFahrenheit, 32.0L);
        // Index 2, psi, is already the logged unit and falls to the default, as 0 does.
        case 3: return Scaled(value, kPsiToBar);
        default: return value;
    }
}

float ConvertAltitude(float value, std::uint8_t unit) {
    // e.g. 1000 feet becomes about 304.8 metres.
    return unit == 1 ? Scaled(value, 0.30480370641307L) : value;
}

float ConvertBaroPressure(float value, std::uint8_t unit) {
    return unit == 1 ? Scaled(value, 0.02953L) : value;
}

float ConvertFuelFlow(float value, std::uint8_t unit) {
    return unit == 1 ? Scaled(value, 0.2642L) : value;
}

float ConvertFuelVolume(float value, std::uint8_t unit) {
    return unit == 1 ? Scaled(value, 0.2641720524L) : value;
}

float ConvertSpeed(float value, std::uint8_t unit) {
    switch (unit) {
        // e.g. 60 mph times 1.609344 gives about 96.56 km/h.
        case 1: return Scaled(value, 1.609344L);
        case 2: return Scaled(value, 0.868976L);
        default: return value;
    }
}

float ConvertVerticalSpeed(float value, std::uint8_t unit) {
    // e.g. 1000 feet per minute times 0.00508 gives 5.08 metres per second.
    return unit == 1 ? Scaled(value, 0.00508L) : value;
}

}  // namespace vistrel
