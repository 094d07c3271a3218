// Every gauge that the factory settings switch on, at its factory place, as the main page lays them
// out: a picture for a person to judge, and a check that none of them lands on another.
#include "display/gauges/aux_gauges.h"
#include "display/gauges/basic_gauges.h"
#include "display/gauges/rpm_gauges.h"
#include "tests/unit/gauge_test_support.h"

using namespace testsupport;
using namespace gaugetest;

namespace {

class GaugeLayoutTest : public GaugeTest {};

}  // namespace

TEST_F(GaugeLayoutTest, FactoryPlacesDoNotOverlap) {
    const TSettingsRecord& s = SettingsRecord;
    Volts = 138;
    Oat = 18;
    FuelPressure = 42;
    CurrentTenths = 125;
    Current = 13;
    Rpm1 = 2450;
    AuxTemperature[0] = 95;
    AuxPressure[1] = 42;
    AuxPressure[2] = 35;
    AuxGeneric[3] = 55;

    // Each gauge alone, then all together: a pixel that two gauges both set would show up as a
    // difference between the sum of the parts and the whole.
    int sumOfParts = 0;
    const auto part = [&](auto draw) {
        AllocateFrameBuffer();
        draw();
        sumOfParts += CountDrawn();
    };
    const auto volts = [&] {
        DrawVoltsGaugeH(s.VoltsSettings.X, s.VoltsSettings.Y, s.VoltsSettings.Width, s.VoltsSettings.Height);
    };
    const auto current = [&] {
        DrawCurrentGaugeH(s.CurrentChannel.X, s.CurrentChannel.Y, s.CurrentChannel.Width, s.CurrentChannel.Height);
    };
    const auto oilTemperature = [&] {
        const TemperatureChannelSettings& r = s.AnalogTemperature[0];
        DrawAuxGaugeH(0, 2, r.X, r.Y, r.Width, r.Height);
    };
    const auto pressures = [&] {
        for (const std::uint8_t slot : {1, 2}) {
            const PressureChannelSettings& r = s.AnalogPressure[slot];
            DrawAuxGaugeH(slot, 1, r.X, r.Y, r.Width, r.Height);
        }
    };
    const auto generic = [&] {
        const GenericChannelSettings& r = s.AnalogGeneric[3];
        DrawAuxGaugeH(3, 4, r.X, r.Y, r.Width, r.Height);
    };
    const auto rpm = [&] { DrawRpmArcGauge(s.Rpm1Settings.X, s.Rpm1Settings.Y, 60, s.Rpm1Settings.ArcWidth, 25); };
    const auto fuelPressure = [&] {
        const PressureChannelSettings& r = s.FuelPressureChannel;
        DrawFuelPressureGaugeH2(r.X, r.Y, r.Width, r.Height, 1);
    };
    part(DrawOatText);
    part(volts);
    part(current);
    part(oilTemperature);
    part(pressures);
    part(generic);
    part(rpm);
    part(fuelPressure);

    AllocateFrameBuffer();
    DrawOatText();
    volts();
    current();
    oilTemperature();
    pressures();
    generic();
    rpm();
    fuelPressure();
    SaveScreen("gauges_factory_layout");
    EXPECT_EQ(CountDrawn(), sumOfParts);
}
