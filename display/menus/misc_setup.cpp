/*
 * Runs the MISCELLANEOUS SETUP list and its pages: the registration editor that works one
 * character at a time, saving and recalling the settings file on the card, the INFORMATION page,
 * and the hidden serial-number editor behind it. Each page is a frame function installed in
 * CurrentScreen. A page hands back by setting MenuCursor to the list row it came from (the MiscRow
 * values) before reinstalling MiscSetupScreen. The card actions set ReturnScreen to this list
 * first, so the card prompt and both result messages return here. InfoKeyCount carries soft-key-3
 * presses between INFORMATION frames, and SerialDigits holds the number being edited until SAVE.
 */
#include "display/menus/misc_setup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "display/card.h"
#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/menus/list_screen.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/settings_file.h"
#include "display/text.h"

std::uint8_t InfoKeyCount = 0;
// Seven digits and a terminator; rewritten from the unit's number each time the serial page opens.
char SerialDigits[SerialDigitCount + 1] = "0000000";

namespace {

constexpr std::uint8_t RegistrationLength = 8;
// The largest value that seven digits can hold.
constexpr std::uint32_t LargestSerialNumber = 9999999;

// The x of character or digit i of the registration and serial-number pages.
constexpr std::uint16_t CellCentreX(int i) { return static_cast<std::uint16_t>(130 + 34 * i); }

void ReturnToMiscSetup(std::uint8_t row) {
    ResetListState(row);
    CurrentScreen = MiscSetupScreen;
}

void OpenRegistration() {
    MenuCursor = 0;
    EditMode = 0;
    CurrentScreen = AircraftRegistrationScreen;
}

// The save and recall rows need the card; without it the card prompt comes back to this screen.
void WithCard(void (*action)()) {
    // Set before the action, so the card prompt, or the result message of the action itself, comes
    // back to this list.
    ReturnScreen = MiscSetupScreen;
    if (SdCardPresent == 1)
        action();
    else
        CurrentScreen = InsertSdCardScreen;
}

void OpenInformation() {
    InfoKeyCount = 0;
    CurrentScreen = InformationScreen;
}

// The serial-number page starts from the number the unit has; only SAVE changes it.
void OpenSerialNumberEntry() {
    // A stored number above 9999999 opens as 9999999, so %07u always fits the seven digits and
    // snprintf never cuts it.
    std::snprintf(SerialDigits, sizeof SerialDigits, "%07u",
                  static_cast<unsigned>(std::min(CalibrationData.SerialNumber, LargestSerialNumber)));
    MenuCursor = 0;
    InfoKeyCount = 0;
    CurrentScreen = EnterSerialNumberScreen;
}

// Shows the result of a settings-file operation, then comes back to the row that started it.
void ShowSettingsFileResult(bool done, std::uint8_t row) {
    // MenuCursor is the row the message returns to; the message then goes back to ReturnScreen,
    // which is this list.
    CurrentScreen = done ? MessageDoneScreen : InvalidSettingsFileScreen;
    MenuCursor = row;
    ReturnScreen = MiscSetupScreen;
}

}  // namespace

void MiscSetupScreen() {
    const ListScreen screen{
        .group = "",
        .title = "MISCELLANEOUS SETUP",
        .back = [] { ReturnToMainMenu(MainTileMiscSetup); },
    };
    // The item order must match the MiscRow values, which the sub-screens use to come back to
    // their own row.
    const MenuItem items[] = {
        ActionItem("AIRCRAFT REGISTRATION", OpenRegistration),
        ActionItem("SAVE SETTINGS TO SD CARD", [] { WithCard(SaveSettingsToCard); }),
        ActionItem("RECALL SETTINGS FROM SD CARD", [] { WithCard(RecallSettingsFromCard); }),
        ActionItem("INFORMATION", OpenInformation),
    };
    RunListScreen(screen, items);
}

void AircraftRegistrationScreen() {
    char* registration = SettingsRecord.MiscSettings.Registration;
    DrawTitleBar("MISCELLANEOUS", "AIRCRAFT REGISTRATION");
    DrawRotaryInstructions("TO SET THE AIRCRAFT REGISTRATION");
    for (int i = 0; i < RegistrationLength; ++i) {
        const std::uint8_t colour = i == MenuCursor ? ColourRed : ColourWhite;
        const char c = PrintableCharacter(registration[i]);
        if (c == ' ') {
            // A blank character shows as a 20-pixel underline centred on its cell, from
            // CellCentreX(i) - 10 to CellCentreX(i) + 10.
            DrawHLine(static_cast<std::uint16_t>(120 + 34 * i), static_cast<std::uint16_t>(140 + 34 * i), 200, colour);
        } else {
            const char glyph[2] = {c, '\0'};
            DrawString(CellCentreX(i), 160, glyph, 20, AlignCentre, colour);
        }
    }
    DrawSoftKeyBar(SoftKeyBarBack);

    const std::uint8_t key = TakeMenuKey([] { ReturnToMiscSetup(MiscRowRegistration); });
    switch (key) {
        case KeyKnobPlus:
        case KeyKnobMinus:
            // MenuCursor is shared with other screens, so the check keeps a cursor beyond the 8
            // cells from indexing past the registration.
            if (MenuCursor < RegistrationLength)
                registration[MenuCursor] = CharacterValue(registration[MenuCursor], key);
            break;
        case KeyKnobPress:
            // The knob writes characters into SettingsRecord as it turns; only the push on the 8th
            // cell, which sends the cursor back to 0, calls SaveSettingsHook and returns to the
            // registration row.
            if (NextDigitCell(RegistrationLength)) {
                SaveSettingsHook();
                MenuCursor = MiscRowRegistration;
                CurrentScreen = MiscSetupScreen;
            }
            break;
        default:
            break;
    }
}

void SaveSettingsToCard() {
    ShowSettingsFileResult(SaveSettingsFile(MakeCardPath(SettingsCardName).text), MiscRowSave);
}

void RecallSettingsFromCard() {
    ShowSettingsFileResult(RecallSettingsFile(MakeCardPath(SettingsCardName).text), MiscRowRecall);
}

void InformationScreen() {
    DrawTitleBar("", "INFORMATION");
    DrawString(ListLabelX, ListRowY(0), "MODEL: VEXLOR-EMS", ListFont, AlignLeft,
               MenuCursor == 0 ? ColourRed : ColourWhite);
    char text[48];
    // FirmwareVersion counts hundredths: 123 shows as 1.23.
    std::snprintf(text, sizeof text, "FIRMWARE VERSION: %0.2f", 0.01 * FirmwareVersion);
    DrawString(ListLabelX, ListRowY(1), text, ListFont, AlignLeft, ColourWhite);
    std::snprintf(text, sizeof text, "SERIAL NUMBER: %07u", static_cast<unsigned>(CalibrationData.SerialNumber));
    DrawString(ListLabelX, ListRowY(2), text, ListFont, AlignLeft, ColourWhite);
    std::snprintf(text, sizeof text, "AIRCRAFT REG: %s", FieldText(SettingsRecord.MiscSettings.Registration).data());
    DrawString(ListLabelX, ListRowY(3), text, ListFont, AlignLeft, ColourWhite);
    DrawSoftKeyBar(SoftKeyBarBack);

    // Other keys leave the count as it is.
    if (TakeMenuKey([] { ReturnToMiscSetup(MiscRowInformation); }) == KeySoft3 &&
        ++InfoKeyCount >= SerialEntryPresses)
        OpenSerialNumberEntry();
}

void EnterSerialNumberScreen() {
    DrawTitleBar("", "ENTER SERIAL NUMBER");
    DrawPopupSoftKeyBar("SERIAL NUMBER", "SAVE", "", "", "", "");
    DrawRotaryInstructions("TO SET THE SERIAL NUMBER");
    for (int i = 0; i < SerialDigitCount; ++i) {
        const char glyph[2] = {SerialDigits[i], '\0'};
        DrawString(CellCentreX(i), 160, glyph, 20, AlignCentre, i == MenuCursor ? ColourRed : ColourWhite);
    }

    // Takes the key without the shared EXIT and BACK handling, so soft key 1 here is SAVE and soft
    // key 2 does nothing.
    const std::uint8_t key = TakeKey();
    switch (key) {
        case KeySoft1:  // SAVE
            // The buffer always holds seven ASCII digits, so strtoul reads all of it: "0001234"
            // saves 1234.
            CalibrationData.SerialNumber = static_cast<std::uint32_t>(std::strtoul(SerialDigits, nullptr, 10));
            SaveCalibrationHook();
            CurrentScreen = RunTimeScreen;
            break;
        case KeyKnobPress:
            // The push moves through the seven digits and wraps from the last to the first; it
            // never leaves the page.
            NextDigitCell(SerialDigitCount);
            break;
        case KeyKnobPlus:
        case KeyKnobMinus:
            if (MenuCursor < SerialDigitCount) {
                char& digit = SerialDigits[MenuCursor];
                // Each digit wraps within 0..9: "+" on 9 gives 0, and "-" on 0 gives 9.
                digit = static_cast<char>('0' + WrapValue(digit - '0', key, 0, 9, 1));
            }
            break;
        default:
            break;
    }
}

void InvalidSettingsFileScreen() {
    DrawRedMessageBox(90, 390, "INVALID SETTINGS", "FILE");
    // Any key installs ReturnScreen; the card actions set it to this list before they run.
    ReturnOnAnyKey();
}
