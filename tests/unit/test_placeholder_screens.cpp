// The stand-in of a setup screen still to come: its title bar, "not available yet", EXIT and BACK.
#include "display/menus/info_browser.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/placeholder_screens.h"
#include "display/screens/runtime_screen.h"
#include "display/unit_state.h"
#include "tests/support/unit_driver.h"

using namespace testsupport;

namespace {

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
    unit.Press(keys::Back);
    EXPECT_EQ(backs, 1);
    CurrentScreen = SomeSetupScreen;
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
}

TEST(PlaceholderScreens, TheInfoFileListStandsInAsAPopupThatExitCloses) {
    UnitDriver unit;
    RunTimePage = 4;
    InfoFolderMode = 1;
    OpenInfoFileList();
    PopupMenuSeconds = 3;
    unit.Frame();
    EXPECT_TRUE(unit.Drew("CHECKLISTS"));
    EXPECT_EQ(PopupMenuSeconds, 10);
    SaveScreen("placeholder_info_file_list");
    unit.Press(keys::Exit);
    EXPECT_EQ(PopupMenuSeconds, 0);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    EXPECT_EQ(RunTimePage, 4) << "the key went to the popup, not the page";
}
