// The engine setup screens over a settings record of someone else's making: every item of every
// screen edited by the knob, with the record filled with byte patterns that no factory record holds.
// Texts stay within the lists they come from and every edited value lands within its item's bounds.
#include <cstring>
#include <string>

#include "display/menus/ecu_gps_setup.h"
#include "display/settings.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;
using namespace testsupport::keys;

namespace {

class LoadedRecordSetupTest : public SetupScreenTest {
protected:
    // Each item in turn: edited down and up again (a switch ends ON, so the rows it shows are walked
    // too), then the cursor moves on; past the end of the longest list.
    void EditEveryItem() {
        for (int walked = 0; walked < 24; ++walked) {
            unit.Press({Push, Minus, Plus});
            // A text item takes one push per character before editing ends.
            for (int pushes = 0; pushes < 8 && EditMode == 1; ++pushes) unit.Press(Push);
            ExpectPlainTexts();
            unit.Press(Plus);
        }
    }

    // Every text the frame drew is printable, or the degree sign.
    void ExpectPlainTexts() const {
        for (const DrawnText& t : unit.Texts())
            for (const char c : t.text) {
                const auto code = static_cast<unsigned char>(c);
                EXPECT_TRUE((code >= 32 && code <= 126) || code == 0xB0) << "in \"" << t.text << "\"";
            }
    }
};

}  // namespace

TEST_F(LoadedRecordSetupTest, EveryItemEditsIntoItsBoundsWhateverTheRecordHeld) {
    struct Screen {
        ScreenHandler menu;
        std::uint8_t tile;
    };
    const Screen screens[] = {
        {EmsSetupScreen, EmsTileVolts}, {EmsSetupScreen, EmsTileOat},  {EmsSetupScreen, EmsTileMap},
        {EmsSetupScreen, EmsTileEgt},   {EmsSetupScreen, EmsTileCht},  {EmsSetupScreen, EmsTileRpm1},
        {EmsSetupScreen, EmsTileRpm2},  {EmsSetupScreen, EmsTileEcu},  {MainMenuScreen, MainTileGpsSetup},
    };
    const auto walkEveryScreen = [&] {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(testing::Message() << "tile " << int{screen.tile});
            Open(screen.menu, screen.tile);
            EditEveryItem();
            unit.Press(Exit);
        }
    };
    TSettingsRecord& s = SettingsRecord;
    for (const std::uint8_t pattern : {0x00, 0x7F, 0x80, 0xFF}) {
        SCOPED_TRACE(testing::Message() << "pattern " << int{pattern});
        // The pattern everywhere, the switches that shorten the lists included.
        unit.On();
        std::memset(&s, pattern, sizeof s);
        walkEveryScreen();

        // The pattern with every list at its longest, so that every item is edited.
        unit.On();
        std::memset(&s, pattern, sizeof s);
        s.OatSettings.On = 1;
        s.MapSettings.On = 1;
        s.EgtSettings.Count = 6;
        s.ChtSettings.Count = 6;
        s.EgtSettings.Mode = ProbeScanning;
        s.Rpm1Settings.Mode = RpmModeRpm;
        s.Rpm2Settings.Mode = RpmModeRpm;
        s.EcuSettings.EcuType = EcuNone;
        s.GpsSettings.GpsOn = 1;
        s.GpsSettings.CourseReference = 0;
        walkEveryScreen();
        EXPECT_LE(s.EgtSettings.Count + s.ChtSettings.Count, TemperatureChannelCount);
        EXPECT_LE(s.EgtSettings.ScanDwellIndex, 6);
        EXPECT_LE(s.ChtSettings.ProbeType, 3);
        EXPECT_LE(s.Rpm1Settings.Increment, 4);
        for (const std::int32_t pulses : {s.Rpm1Settings.PulsesPerRev, s.Rpm2Settings.PulsesPerRev}) {
            EXPECT_GE(pulses, 1);
            EXPECT_LE(pulses, 99000);
        }
        EXPECT_GE(s.Rpm2Settings.DisplayMin, 0);
        EXPECT_LE(s.Rpm2Settings.DisplayMin, 99000);
        EXPECT_LE(s.EcuSettings.EcuType, EcuUlPower);
        EXPECT_LE(s.GpsSettings.GpsBaudIndex, 9);
        EXPECT_GE(s.GpsSettings.ManualVariation, -180);
        EXPECT_LE(s.GpsSettings.ManualVariation, 180);
        EXPECT_GE(s.MapSettings.ArcWidth, 5);
        EXPECT_LE(s.MapSettings.ArcWidth, 100);
        EXPECT_GE(s.MapSettings.HighAlarm, s.MapSettings.Unit == 0 ? 250 : 73);
        EXPECT_LE(s.OatSettings.Style, 2);
        EXPECT_GE(s.OatSettings.DisplayMax, -58);
        EXPECT_LE(s.VoltsSettings.X, 479);
        EXPECT_LE(s.VoltsSettings.DisplayMax, 300);
        EXPECT_EQ(s.VoltsSettings.Label[0], PrintableCharacter(s.VoltsSettings.Label[0])) << "the edited character";
    }
}
