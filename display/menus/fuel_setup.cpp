/*
 * Builds the FUEL SETUP list from the fuel settings and opens its tank and fuel-pressure
 * sub-screens. Before opening one, it saves the row that opened it in FuelSetupReturnCursor, so
 * that ReturnToFuelSetup can put the cursor back there. The K-factor, sender, injector and
 * flow-mode rows appear only while the flows they concern are switched on. Changing the sender
 * from TURBINE to INJECTOR resets the flow mode. Leaving by BACK or EXIT reclassifies the fuel
 * system after switching screens.
 */
#include "display/menus/fuel_setup.h"

#include "display/fuel.h"
#include "display/menus/analog_records.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/gauge_setup_rows.h"
#include "display/menus/list_screen.h"
#include "display/menus/main_menus.h"
#include "display/menus/tank_setup.h"
#include "display/settings.h"
#include "display/unit_state.h"

std::uint8_t FuelSetupReturnCursor = 0;

namespace {

TFuelSettings& Fuel() { return SettingsRecord.FuelSettings; }

bool Flow1On() { return Fuel().Flow1On == 1; }
bool Flow2On() { return Fuel().Flow2On == 1; }
// The sender rows need at least one of the two flows to be on.
bool AnyFlowOn() { return Flow1On() || Flow2On(); }

// The change from TURBINE to INJECTOR also starts the flow mode again from DUAL: an injector
// system has no differential or summed flow, and switching back to TURBINE shows DUAL.
void EditFlowSender(const MenuItem& item, std::uint8_t key) {
    // The old value is read before the write, so the direction of the change can still be told
    // afterwards; INJECTOR to TURBINE leaves FlowMode as it is.
    const std::int64_t before = item.field.Read();
    const std::int64_t after = ToggleValue(before, key);
    item.field.Write(after);
    if (before == FlowSenderTurbine && after == FlowSenderInjector) Fuel().FlowMode = FlowDual;
}

void OpenTankSetup(ScreenHandler screen) {
    // The row is saved first because the tank screen then reuses MenuCursor as its own cursor,
    // starting at 0.
    FuelSetupReturnCursor = MenuCursor;
    MenuCursor = 0;
    CurrentScreen = screen;
}

void OpenFuelPressureSetup() {
    FuelSetupReturnCursor = MenuCursor;
    // The pressure rows edit through this pointer, so it must name the fuel pressure channel
    // before that screen builds its items; the screen sets it too.
    AnalogRecordPointers.Pressure = &SettingsRecord.FuelPressureChannel;
    // Fuel pressure is a list screen, so its whole list state restarts at row 0 rather than only
    // the cursor.
    ResetListState(0);
    CurrentScreen = FuelPressureSetupScreen;
}

}  // namespace

void ReturnToFuelSetup() {
    MenuCursor = FuelSetupReturnCursor;
    CurrentScreen = FuelSetupScreen;
    // Editing ends, so the restored row is not left in edit mode.
    EditMode = 0;
}

void FuelSetupScreen() {
    TFuelSettings& f = Fuel();
    // The fuel computer and the run-time fuel panel follow the new choices once the screen is left.
    static constexpr ListScreen screen{
        .group = "EMS SETUP",
        .title = "FUEL SETUP",
        .back = [] { ReturnToEmsSetup(EmsTileFuel); ClassifyFuelSystem(); },
        .exit = [] { ExitToRunTimeScreen(); ClassifyFuelSystem(); },
        .keys = KeyTiming::AtItem,  // a switch that hides rows moves the rows below it in the same frame
        .steps = StepCycle1To100,
    };
    // FLOW MODE needs both flows on and the turbine sender; INJECTOR needs the injector sender and
    // at least one flow on.
    const MenuItem items[] = {
        OptionItem("UNIT: ", MENU_FIELD(f.FuelUnit), FuelUnitTexts),
        SwitchItem("FLOW 1: ", MENU_FIELD(f.Flow1On)),
        NumberItem("K-FACTOR 1: ", MENU_FIELD(f.KFactor1), WrapRule(10, 60000, ByEditStep))
            .WithHint(DrawStepHint)
            .ShownWhen(Flow1On),
        SwitchItem("FLOW 2: ", MENU_FIELD(f.Flow2On)),
        NumberItem("K-FACTOR 2: ", MENU_FIELD(f.KFactor2), WrapRule(10, 60000, ByEditStep))
            .WithHint(DrawStepHint)
            .ShownWhen(Flow2On),
        OptionItem("FLOW SENDER: ", MENU_FIELD(f.FlowSender), FlowSenderTexts, ToggleRule())
            .EditedBy(EditFlowSender)
            .ShownWhen(AnyFlowOn),
        OptionItem("INJECTOR: ", MENU_FIELD(f.InjectorPolarity), InjectorPolarityTexts, ToggleRule())
            .ShownWhen([] { return Fuel().FlowSender == FlowSenderInjector && AnyFlowOn(); }),
        OptionItem("FLOW MODE: ", MENU_FIELD(f.FlowMode), FlowModeTexts)
            .ShownWhen([] { return Flow1On() && Flow2On() && Fuel().FlowSender == FlowSenderTurbine; }),
        ActionItem("TANK 1 SETUP", [] { OpenTankSetup(Tank1SetupScreen); }),
        ActionItem("TANK 2 SETUP", [] { OpenTankSetup(Tank2SetupScreen); }),
        ActionItem("FUEL PRESSURE SETUP", OpenFuelPressureSetup),
        PositionXItem(MENU_FIELD(f.FuelPanelX)),
        PositionYItem(MENU_FIELD(f.FuelPanelY)),
    };
    RunListScreen(screen, items);
}
