#include "display/menus/ecu_gps_setup.h"

#include <cstdio>

#include "display/channels.h"
#include "display/draw.h"
#include "display/gauges/gauge_common.h"
#include "display/inputs.h"
#include "display/menus/list_screen.h"
#include "display/menus/main_menus.h"
#include "display/picture.h"
#include "display/pictures/pictures.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "display/value_format.h"

namespace {

// ---- ECU SETUP ----


// Below the rows: the ROTAX box, or the UL POWER link's two live values (crossed out while the link
// is down) and its picture.
void DrawEcuExtras() {
    if (RotaxEcu()) {
        FillBox(290, 190, 450, 235, ColourRed);
        DrawString(370, 197, "ROTAX", 16, AlignCentre, ColourWhite);
    } else if (UlPowerEcu()) {
        char text[32];
        std::snprintf(text, sizeof text, "STATIC PRESSURE: %dmB", UlPowerData.UlStaticPressure);
        DrawString(ListLabelX, ListRowY(2), text, ListFont, AlignLeft, ColourWhite);
        std::snprintf(text, sizeof text, "SERIAL VER: %d", UlSerialVersion);
        DrawString(ListLabelX, ListRowY(3), text, ListFont, AlignLeft, ColourWhite);
        if (EcuLinkOk == 0) DrawLostLinkCross(100, 86, 250, 116);
        DrawImage(280, 120, EcuSetupPicture);
    }
}

// ---- GPS SETUP ----

bool GpsOn() { return SettingsRecord.GpsSettings.GpsOn == 1; }
bool MagneticCourse() { return GpsOn() && SettingsRecord.GpsSettings.CourseReference == 0; }

// Whole degrees, then "W" west of north or "E".
void ShowVariation(MenuValueText& out, std::int64_t degrees) {
    std::snprintf(out, sizeof out, "%d\xB0%c", static_cast<int>(degrees < 0 ? -degrees : degrees), degrees < 0 ? 'W' : 'E');
}

// The variation the magnetic model gives here, in degrees and whole minutes, under the rows that
// choose between it and the manual one.
void DrawAutoVariation() {
    if (!MagneticCourse()) return;
    char variation[ValueTextSize];
    FormatMagneticVariation(variation);
    char text[48];
    std::snprintf(text, sizeof text, "AUTO LOCAL VARIATION: %s", variation);
    DrawString(ListLabelX, ListRowY(8), text, ListFont, AlignLeft, ColourWhite);
}

}  // namespace

void EcuSetupScreen() {
    TEcuSettings& ecu = SettingsRecord.EcuSettings;
    static constexpr ListScreen screen{
        .group = "EMS SETUP",
        .title = "ECU SETUP",
        .back = [] { ReturnToEmsSetup(EmsTileEcu); },
        .drawExtras = DrawEcuExtras,
    };
    const MenuItem items[] = {
        OptionItem("TYPE: ", MENU_FIELD(ecu.EcuType), EcuTypeTexts),
        OptionItem("CONNECT: ", MENU_FIELD(ecu.EcuConnection), EcuConnectionTexts).ShownWhen(RotaxEcu),
        OptionItem("LANE: ", MENU_FIELD(ecu.EcuLane), EcuLaneTexts).ShownWhen(RotaxDirect),
        OptionItem("ECU/AIR TEMP: ", MENU_FIELD(ecu.EcuTempUnit), DegreeUnitTexts).ShownWhen(UlPowerEcu),
    };
    RunListScreen(screen, items);
}

void GpsSetupScreen() {
    TGpsSettings& gps = SettingsRecord.GpsSettings;
    static constexpr ListScreen screen{
        .title = "GPS SETUP",
        .back = [] { ReturnToMainMenu(MainTileGpsSetup); },
        .drawExtras = DrawAutoVariation,
    };
    // The baud rate is only kept here: the host's serial port has a setting of its own.
    const MenuItem items[] = {
        OptionItem("GPS: ", MENU_FIELD(gps.GpsOn), GpsOnTexts, ToggleRule()),
        OptionItem("GPS BAUD RATE: ", MENU_FIELD(gps.GpsBaudIndex), GpsBaudTexts).ShownWhen(GpsOn),
        OptionItem("POSITION FORMAT: ", MENU_FIELD(gps.PositionFormat), PositionFormatTexts).ShownWhen(GpsOn),
        OptionItem("ALTITUDE UNIT: ", MENU_FIELD(gps.AltitudeUnit), AltitudeUnitTexts, ToggleRule()).ShownWhen(GpsOn),
        OptionItem("SPEED UNIT: ", MENU_FIELD(gps.SpeedUnit), SpeedUnitTexts).ShownWhen(GpsOn),
        OptionItem("COG: ", MENU_FIELD(gps.CourseReference), CourseReferenceTexts, ToggleRule()).ShownWhen(GpsOn),
        OptionItem("LOCAL VARIATION: ", MENU_FIELD(gps.VariationMode), VariationModeTexts, ToggleRule())
            .ShownWhen(MagneticCourse),
        NumberItem("MANUAL LOCAL VARIATION: ", MENU_FIELD(gps.ManualVariation), ClampRule(-180, 180), ShowVariation)
            .ShownWhen(MagneticCourse),
    };
    RunListScreen(screen, items);
}
