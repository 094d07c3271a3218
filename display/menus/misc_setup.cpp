#include "display/menus/misc_setup.h"

#include "display/draw.h"
#include "display/menus/menu_framework.h"
#include "display/text.h"

void InvalidSettingsFileScreen() {
    ClearScreen();
    FillBox(90, 97, 390, 175, ColourRed);
    DrawRect(90, 96, 390, 176, ColourWhite);
    DrawString(240, 104, "INVALID SETTINGS", 16, AlignCentre, ColourWhite);
    DrawString(240, 138, "FILE", 16, AlignCentre, ColourWhite);
    ReturnOnAnyKey();
}
