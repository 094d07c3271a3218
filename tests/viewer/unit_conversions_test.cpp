// Conversions of logged values into the units chosen in the units dialog.
#include <gtest/gtest.h>

#include "viewer/log/unit_conversions.h"

namespace vistrel {
namespace {

using Conversion = float (*)(float, std::uint8_t);

// One conversion: the logged value, the unit index as picked in the dialog, and the result
// expected in that unit.
struct Case {
    const char* name;
    Conversion convert;
    float value;
    std::uint8_t unit;
    float expected;
};

TEST(UnitConversions, GiveTheChosenUnit) {
    const Case cases[] = {
        {"100 C in F", ConvertTemperature, 100, 1, 212},
        {"0 C in F", ConvertTemperature, 0, 1, 32},
        {"-40 C in F", ConvertTemperature, -40, 1, -40},
        {"37 C in F", ConvertTemperature, 37, 1, 98.6f},
        {"100 psi in bar", ConvertPressure, 100, 1, 6.89475729f},
        {"aux 100 C in F", ConvertAuxValue, 100, 1, 212},
        {"aux 100 psi in bar", ConvertAuxValue, 100, 3, 6.89475729f},
        {"3280.8 ft in m", ConvertAltitude, 3280.8f, 1, 1000.0f},
        {"1000 ft in m", ConvertAltitude, 1000, 1, 304.80370641307f},
        {"1013.25 mbar in inHg", ConvertBaroPressure, 1013.25f, 1, 29.9212725f},
        {"100 l/h in US gal/h", ConvertFuelFlow, 100, 1, 26.42f},
        {"100 l in US gal", ConvertFuelVolume, 100, 1, 26.41720524f},
        {"100 mph in km/h", ConvertSpeed, 100, 1, 160.9344f},
        {"100 mph in kt", ConvertSpeed, 100, 2, 86.8976f},
        {"1000 ft/min in m/s", ConvertVerticalSpeed, 1000, 1, 5.08f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_FLOAT_EQ allows four units in the last place, so each expected value fixes the
        // factor the conversion uses.
        EXPECT_FLOAT_EQ(c.convert(c.value, c.unit), c.expected);
    }
}

// These need exact equality, not the four-unit tolerance used above.
TEST(UnitConversions, WholeDegreesConvertExactly) {
    EXPECT_EQ(ConvertTemperature(100, 1), 212.0f);
    EXPECT_EQ(ConvertTemperature(-40, 1), -40.0f);
    EXPECT_EQ(ConvertAuxValue(0, 1), 32.0f);
}

// Index 0 is the unit the value was logged in. The other indexes lie beyond every list: 4 is one
// past the four aux items.
TEST(UnitConversions, TheFirstItemAndUnknownIndexesLeaveTheValueAsLogged) {
    const Conversion all[] = {ConvertTemperature, ConvertPressure,   ConvertAuxValue,
                              ConvertAltitude,    ConvertBaroPressure, ConvertFuelFlow,
                              ConvertFuelVolume,  ConvertSpeed,      ConvertVerticalSpeed};
    for (Conversion convert : all) {
        for (std::uint8_t unit : {0, 4, 7, 254, 255}) {
            EXPECT_EQ(convert(123.5f, unit), 123.5f) << int(unit);
        }
    }
    // Aux inputs: index 2 is psi, unchanged like Celsius.
    EXPECT_EQ(ConvertAuxValue(123.5f, 2), 123.5f);
    // Only speed has a third item.
    EXPECT_EQ(ConvertTemperature(123.5f, 2), 123.5f);
    // Speed's list ends at index 2, so 3 is beyond it.
    EXPECT_EQ(ConvertSpeed(123.5f, 3), 123.5f);
}

}  // namespace
}  // namespace vistrel
