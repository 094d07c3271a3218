#pragma once
// The fuel computer: tank levels from their senders, flows from flow-sender pulses or injector duty,
// used-fuel totals, the remaining fuel of calculated tanks (tanks without a sender, counted down by
// the flow), range and endurance; and FuelSystemCode, which names the combination of flows and tanks
// that the fuel settings describe.
//
// Levels, flows, range and endurance follow the inputs every frame. The fuel booked against totals
// and calculated tanks is the fuel of 4 seconds at the present flow, so it is booked once per
// 4 seconds of the unit's tick (every second slow tick), not once per frame: frames come as fast as
// the host can draw them.
#include <cstdint>

extern std::uint32_t FlowPeriod[4];  // flow measuring period; set to 10000 at On
extern std::uint32_t TankFilter1;
extern std::uint32_t TankFilter2;
// Set by the system tick every 4 s; the next RunFuelComputer books the fuel of those 4 s.
extern std::uint8_t FuelBookingDue;

// FuelUnit 1, 3 and 5 (the odd ones) count US gallons, the others litres.
bool GallonFuelUnit();

// Sets FuelSystemCode from the flow and tank settings; may make the K-factors equal and reset
// LitreResolution (see the codes in fuel.cpp).
void ClassifyFuelSystem();

void ProcessFuelLevel1();  // tank 1 level and alarm bit 6
void ProcessFuelLevel2();  // tank 2 level and alarm bit 7
// Flows, range and endurance; once FuelBookingDue, also totals and calculated tanks.
void RunFuelComputer();

// Pulses per unit of volume (litre or US gallon) for a K-factor: × 10 for injectors, then into
// gallons for the gallon units.
std::uint32_t FlowUnitScale(std::uint16_t k);
// × 10 for injectors: their K-factor counts tenths.
std::uint32_t InjectorKFactorScale(std::uint16_t k);
