// The message a failed settings-file operation shows.
#include "display/draw.h"
#include "display/menus/misc_setup.h"
#include "display/screens/runtime_screen.h"
#include "display/unit_state.h"
#include "tests/support/unit_driver.h"

using namespace testsupport;

namespace {

// Used as the screen to return to; when it runs it clears KeyEvent, which is the state the last
// check expects after the key.
void SomeParentScreen() { KeyEvent = KeyNone; }

}  // namespace

TEST(InvalidSettingsFile, ShowsTheRedBoxUntilAnyKeyReturnsWhereItWasSent) {
    UnitDriver unit;
    ReturnScreen = SomeParentScreen;
    CurrentScreen = InvalidSettingsFileScreen;
    unit.Frame();
    EXPECT_TRUE(unit.Drew("INVALID SETTINGS"));
    EXPECT_TRUE(unit.Drew("FILE"));
    // Points (90,96), (90,120) and (390,176) lie on the white frame, (95,100) just inside it is
    // red, and (89,120), one column left of the frame, stays black.
    EXPECT_EQ(PixelAt(90, 96), ColourWhite) << "the frame closes the box on every side";
    EXPECT_EQ(PixelAt(90, 120), ColourWhite);
    EXPECT_EQ(PixelAt(390, 176), ColourWhite);
    EXPECT_EQ(PixelAt(95, 100), ColourRed);
    EXPECT_EQ(PixelAt(89, 120), ColourBlack);
    SaveScreen("invalid_settings_file");
    // Three more frames with no key pressed must leave the message screen in place.
    unit.Frame(3);
    EXPECT_EQ(CurrentScreen, InvalidSettingsFileScreen) << "it waits for a key";
    unit.Press(keys::Soft4);
    EXPECT_EQ(CurrentScreen, SomeParentScreen);
    EXPECT_EQ(KeyEvent, KeyNone);
}
