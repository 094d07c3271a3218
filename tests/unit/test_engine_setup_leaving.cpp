// Leaving the engine setup screens: BACK returns to the tile that opened the screen with editing
// ended, EXIT to the run-time screen, and each way calls the hooks of its screen in their order.
#include <string>
#include <vector>

#include "display/menus/ecu_gps_setup.h"
#include "display/menus/egt_cht_setup.h"
#include "display/menus/rpm_setup.h"
#include "display/menus/volts_oat_map_setup.h"
#include "display/screens/runtime_screen.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

struct Leaving {
    const char* name;
    ScreenHandler screen;
    ScreenHandler parent;
    std::uint8_t tile;
    bool storesCalibration;  // the screen edits a calibration value and stores it on the way out
};

const Leaving Screens[] = {
    {"VOLTS", VoltsSetupScreen, EmsSetupScreen, EmsTileVolts, true},
    {"OAT", OatSetupScreen, EmsSetupScreen, EmsTileOat, true},
    {"MAP", MapSetupScreen, EmsSetupScreen, EmsTileMap, true},
    {"EGT", EgtSetupScreen, EmsSetupScreen, EmsTileEgt, false},
    {"CHT", ChtSetupScreen, EmsSetupScreen, EmsTileCht, false},
    {"RPM 1", Rpm1SetupScreen, EmsSetupScreen, EmsTileRpm1, false},
    {"RPM 2", Rpm2SetupScreen, EmsSetupScreen, EmsTileRpm2, false},
    {"ECU", EcuSetupScreen, EmsSetupScreen, EmsTileEcu, false},
    {"GPS", GpsSetupScreen, MainMenuScreen, MainTileGpsSetup, false},
};

class EngineSetupLeavingTest : public SetupScreenTest {};

}  // namespace

TEST_F(EngineSetupLeavingTest, BackReturnsToTheTileWithEditingEnded) {
    for (const Leaving& s : Screens) {
        SCOPED_TRACE(s.name);
        Open(s.parent, s.tile);
        ASSERT_EQ(CurrentScreen, s.screen);
        Keys(keys::Push);
        ASSERT_EQ(EditMode, 1);
        EditStep = 10;
        DeviceHookRecorder hooks;
        Keys(keys::Back);
        EXPECT_EQ(CurrentScreen, s.parent);
        EXPECT_EQ(MenuCursor, s.tile);
        EXPECT_EQ(EditMode, 0);
        // The tiles of EMS SETUP keep the step; the main menu's way back starts it afresh.
        EXPECT_EQ(EditStep, s.parent == MainMenuScreen ? 1 : 10);
        EXPECT_EQ(hooks.Calls(), s.storesCalibration ? std::vector<DeviceHook>{DeviceHook::SaveCalibration}
                                                     : std::vector<DeviceHook>{});
    }
}

TEST_F(EngineSetupLeavingTest, ExitStoresTheSettingsThenTheCalibration) {
    for (const Leaving& s : Screens) {
        SCOPED_TRACE(s.name);
        Open(s.parent, s.tile);
        ASSERT_EQ(CurrentScreen, s.screen);
        DeviceHookRecorder hooks;
        Keys(keys::Exit);
        EXPECT_EQ(CurrentScreen, RunTimeScreen);
        EXPECT_EQ(EditMode, 0);
        std::vector<DeviceHook> expected{DeviceHook::SaveSettings};
        if (s.storesCalibration) expected.push_back(DeviceHook::SaveCalibration);
        EXPECT_EQ(hooks.Calls(), expected);
    }
}
