// The stand-in of a setup screen still to come: its title bar, "not available yet", EXIT and BACK.
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/placeholder_screens.h"
#include "display/screens/runtime_screen.h"
#include "display/unit_state.h"
#include "tests/support/unit_driver.h"

using namespace testsupport;

namespace {

// Counts runs of the back action handed to PlaceholderScreen; it is a namespace-scope counter
// because the lambda captures nothing, so the test zeroes it itself.
int backs = 0;
void SomeSetupScreen() {
    PlaceholderScreen("EMS SETUP", "SOME SETUP", [] { ++backs; });
}

}  // namespace

TEST(PlaceholderScreens, ShowTheirTitleAndNoticeAndLeaveByExitOrBack) {
    UnitDriver unit;
    backs = 0;
    CurrentScreen = SomeSetupScreen;
    unit.Press({keys::Push, keys::Plus, keys::Step, keys::Soft5});
    EXPECT_EQ(CurrentScreen, SomeSetupScreen) << "other keys are consumed";
    EXPECT_TRUE(unit.Drew("SOME SETUP"));
    EXPECT_TRUE(unit.Drew("EMS SETUP"));
    EXPECT_TRUE(unit.Drew("not available yet"));
    EXPECT_TRUE(unit.Drew("BACK"));
    SaveScreen("placeholder_screen");
    // BACK runs the callback given to PlaceholderScreen. EXIT, pressed after the screen is set
    // again, goes straight to the run-time screen.
    unit.Press(keys::Back);
    EXPECT_EQ(backs, 1);
    CurrentScreen = SomeSetupScreen;
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
}
