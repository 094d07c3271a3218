// MISCELLANEOUS SETUP: its rows, the registration editor, saving the settings to the card and
// recalling them, INFORMATION and the serial-number page. Every test has a card folder of its own.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/inputs.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/misc_setup.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/settings_file.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "simulator/host_controls.h"
#include "tests/support/card_folder.h"
#include "tests/support/file_probes.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

// The settings file name read and written on the test's card folder.
constexpr char CardFile[] = "VEXLOR2.EMS";

// Copies the live record byte for byte, so comparisons cover every field at once.
Bytes RecordBytes() {
    Bytes bytes(SettingsRecordSize);
    std::memcpy(bytes.data(), &SettingsRecord, bytes.size());
    return bytes;
}

// A settings file of the record bytes: the record, then its check code, high byte first.
Bytes FileImage(Bytes record) {
    // The check code covers the record bytes only. The two code bytes make the file two bytes
    // longer than the record, which RecallTakesOnlyAWholeFileWithItsCheckCode asserts against
    // SettingsFileSize.
    const std::uint16_t code = ComputeSettingsCrc(record.data(), SettingsRecordSize);
    record.push_back(static_cast<std::uint8_t>(code & 0xFF));
    record.push_back(static_cast<std::uint8_t>(code >> 8));
    return record;
}

class MiscSetupTest : public ::testing::Test {
protected:
    // MISCELLANEOUS SETUP on `row`, one frame drawn.
    void Show(std::uint8_t row) { ShowAt(unit, MiscSetupScreen, row); }
    // The knob push on a row of MISCELLANEOUS SETUP.
    void PushRow(std::uint8_t row) {
        Show(row);
        unit.Press(keys::Push);
    }
    // Unticks the simulated host's card-mounted box. A frame is then drawn so the unit takes up
    // the change before the next key.
    void RemoveCard() {
        unit.host.ticked.erase(HostCheckBox::SdCardMounted);
        unit.Frame();
    }

    // Declared before unit, so it is constructed before the unit and destroyed after it.
    CardFolder card;  // first: the unit's working folder
    UnitDriver unit;
};

TEST_F(MiscSetupTest, FourRowsThatTheKnobMovesThroughWithWrap) {
    Show(MiscRowRegistration);
    const char* rows[] = {"AIRCRAFT REGISTRATION", "SAVE SETTINGS TO SD CARD", "RECALL SETTINGS FROM SD CARD",
                          "INFORMATION"};
    // Rows sit at x 100, y 50 + 18r: INFORMATION (r = 3) is at y 104. Only the cursor row is red.
    for (int r = 0; r < 4; ++r) {
        const DrawnText* row = unit.Find(rows[r]);
        ASSERT_NE(row, nullptr) << rows[r];
        EXPECT_EQ(std::make_tuple(row->x, row->y, row->size, row->align),
                  std::make_tuple(100, 50 + 18 * r, 8, AlignLeft));
        EXPECT_EQ(row->colour, r == 0 ? ColourRed : ColourWhite) << rows[r];
    }
    EXPECT_EQ(unit.Find("MISCELLANEOUS SETUP")->y, 20);
    EXPECT_TRUE(unit.Drew("BACK"));
    SaveScreen("misc_setup");

    // Three steps from the first row reach the fourth. One more wraps to the first, and Minus
    // wraps back.
    unit.Press({keys::Plus, keys::Plus, keys::Plus});
    EXPECT_EQ(MenuCursor, MiscRowInformation);
    unit.Frame();
    EXPECT_EQ(unit.Find("INFORMATION")->colour, ColourRed);
    unit.Press(keys::Plus);
    EXPECT_EQ(MenuCursor, MiscRowRegistration);
    unit.Press(keys::Minus);
    EXPECT_EQ(MenuCursor, MiscRowInformation);
    unit.Press({keys::Step, keys::Soft4, keys::Soft5});
    EXPECT_EQ(CurrentScreen, MiscSetupScreen) << "keys without a use here are consumed";

    // BACK returns to MAIN MENU with the cursor on this menu's tile. EXIT from any row goes
    // straight to the run-time screen.
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, MainMenuScreen);
    EXPECT_EQ(MenuCursor, MainTileMiscSetup);
    Show(MiscRowSave);
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
}

// From the run-time screen: the quick menu's MENU, MAIN MENU's tile 5, then the save row.
TEST_F(MiscSetupTest, ReachedByKeysFromTheRunTimeScreenItSavesTheSettings) {
    ASSERT_EQ(CurrentScreen, RunTimeScreen);
    unit.Press({keys::Push, keys::Minus, keys::Push});  // MENU
    ASSERT_EQ(CurrentScreen, MainMenuScreen);
    // The tile cursor starts on tile 0, so one Plus per tile reaches MainTileMiscSetup.
    for (int tile = 0; tile < MainTileMiscSetup; ++tile) unit.Press(keys::Plus);
    unit.Press(keys::Push);
    ASSERT_EQ(CurrentScreen, MiscSetupScreen);
    // Plus moves to the save row and Push saves at once, giving the DONE message.
    unit.Press({keys::Plus, keys::Push});
    EXPECT_EQ(CurrentScreen, MessageDoneScreen);
    // The saved file is exactly the current record followed by its check code.
    EXPECT_EQ(card.Read(CardFile), FileImage(RecordBytes()));
    // Push dismisses DONE and EXIT then leaves the menus.
    unit.Press({keys::Push, keys::Exit});
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
}

TEST_F(MiscSetupTest, SaveThenRecallRestoresEveryFieldAndSetsTheVersion) {
    // Any byte pattern is a record the card must keep: every field differs from the factory values.
    for (std::size_t i = 0; i < SettingsRecordSize; ++i)
        reinterpret_cast<std::uint8_t*>(&SettingsRecord)[i] = static_cast<std::uint8_t>(i * 37 + 11);
    // A version different from the firmware's, so the recall can be seen to replace it.
    SettingsRecord.Version = 300;
    // Nine bytes are copied: eight characters and the terminating zero.
    std::memcpy(SettingsRecord.MiscSettings.Registration, "G-ABCD  ", 9);
    const Bytes saved = RecordBytes();

    PushRow(MiscRowSave);
    EXPECT_EQ(CurrentScreen, MessageDoneScreen);
    EXPECT_EQ(card.Read(CardFile), FileImage(saved));
    EXPECT_EQ(card.Names(), std::vector<std::string>{CardFile}) << "no temporary file is left";
    unit.Frame();
    EXPECT_TRUE(unit.Drew("DONE"));
    SaveScreen("settings_saved");
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, MiscSetupScreen);
    EXPECT_EQ(MenuCursor, MiscRowSave) << "back on the row used";

    // Factory values first, so the recall has every field to change back.
    LoadFactoryDefaults();
    FuelSystemCode = 0xEE;  // derived values from before, to be brought up to date
    RpmConstant = -1;
    // Records device hooks from here on, which takes in only the recall.
    DeviceHookRecorder hooks;
    PushRow(MiscRowRecall);
    EXPECT_EQ(CurrentScreen, MessageDoneScreen);
    // The derived values left by the recall are compared with a fresh recompute. Equality shows
    // the recall already brought them up to date.
    const auto derived = std::make_pair(FuelSystemCode, RpmConstant);
    UpdateDerivedSettings();
    EXPECT_EQ(derived, std::make_pair(FuelSystemCode, RpmConstant)) << "the values derived from the record follow it";
    Bytes expected = saved;
    // The recalled record matches the saved one except Version, which is replaced by the
    // firmware's own, low byte first.
    expected[0] = FirmwareVersion & 0xFF;  // Version, the record's first field
    expected[1] = FirmwareVersion >> 8;
    EXPECT_EQ(RecordBytes(), expected);
    // 219 is the value shown on INFORMATION as "FIRMWARE VERSION: 2.19".
    EXPECT_EQ(SettingsRecord.Version, 219);
    // The recall also stores the taken settings through the SaveSettings hook.
    EXPECT_NE(std::find(hooks.Calls().begin(), hooks.Calls().end(), DeviceHook::SaveSettings), hooks.Calls().end());
    // EXIT from DONE returns to this menu on the recall row.
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, MiscSetupScreen);
    EXPECT_EQ(MenuCursor, MiscRowRecall);
}

TEST_F(MiscSetupTest, RecallTakesOnlyAWholeFileWithItsCheckCode) {
    std::memcpy(SettingsRecord.MiscSettings.Registration, "ZK-ABC  ", 9);
    const Bytes image = FileImage(RecordBytes());
    ASSERT_EQ(image.size(), SettingsFileSize);
    // One byte short: the check code is incomplete.
    const Bytes cut(image.begin(), image.end() - 1);
    Bytes wrongCode = image;
    // Flips the lowest bit of the last check byte.
    wrongCode[SettingsFileSize - 1] ^= 0x01;
    Bytes changedRecord = image;
    // Flips the top bit of a byte inside the record, so the stored code no longer matches.
    changedRecord[1000] ^= 0x80;
    Bytes extra = image;
    // Bytes after a whole file and its code are ignored and the file is taken.
    extra.insert(extra.end(), {'m', 'o', 'r', 'e'});
    const struct {
        const char* what;
        const Bytes* file;  // none: no file on the card
        bool taken;
    } cases[] = {
        {"2217 bytes, the check code cut short", &cut, false},
        {"a check code that does not match", &wrongCode, false},
        {"a record byte changed", &changedRecord, false},
        {"no file", nullptr, false},
        {"extra bytes after the check code", &extra, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's file. Removing a missing file is not an error, so the no-file
        // case needs no special step.
        std::filesystem::remove(card.Card(CardFile));
        if (c.file != nullptr) card.Write(CardFile, *c.file);
        // Each case starts from factory values, so a rejected file can be shown to change nothing.
        LoadFactoryDefaults();
        const Bytes before = RecordBytes();

        PushRow(MiscRowRecall);
        EXPECT_EQ(CurrentScreen, c.taken ? ScreenHandler{MessageDoneScreen} : ScreenHandler{InvalidSettingsFileScreen});
        if (c.taken)
            EXPECT_STREQ(FieldText(SettingsRecord.MiscSettings.Registration).data(), "ZK-ABC  ");
        else
            EXPECT_EQ(RecordBytes(), before) << "a rejected file changes nothing";
        unit.Frame();
        EXPECT_TRUE(unit.Drew(c.taken ? "DONE" : "INVALID SETTINGS"));
        // Plus leaves both DONE and INVALID SETTINGS, back on the recall row.
        unit.Press(keys::Plus);
        EXPECT_EQ(CurrentScreen, MiscSetupScreen);
        EXPECT_EQ(MenuCursor, MiscRowRecall);
    }
}

// Saves that cannot complete: the old file, where there is one, stays as it was and the failure is
// shown, never "DONE".
TEST_F(MiscSetupTest, AFailedSaveShowsInvalidAndLeavesTheOldFile) {
    // A first save that succeeds, giving an old file to protect.
    PushRow(MiscRowSave);
    ASSERT_EQ(CurrentScreen, MessageDoneScreen);
    const Bytes old = card.Read(CardFile);
    // A changed field, so a completed second save would differ from the old file.
    SettingsRecord.MiscSettings.Backlight = 3;

    {
        // The limit holds only within this block.
        FileSizeLimit cardFull(1000);  // the card fills up part-way through the file
        PushRow(MiscRowSave);
    }
    EXPECT_EQ(CurrentScreen, InvalidSettingsFileScreen);
    // The old file is unchanged and no partial or temporary file remains beside it.
    EXPECT_EQ(card.Read(CardFile), old);
    EXPECT_EQ(card.Names(), std::vector<std::string>{CardFile});
    unit.Frame();
    EXPECT_TRUE(unit.Drew("INVALID SETTINGS"));
    EXPECT_TRUE(unit.Drew("FILE"));
    SaveScreen("settings_save_failed");
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, MiscSetupScreen);
    EXPECT_EQ(MenuCursor, MiscRowSave);

    std::filesystem::remove(card.Card(CardFile));
    std::filesystem::create_directory(card.Card(CardFile));  // the name is taken by a folder
    PushRow(MiscRowSave);
    EXPECT_EQ(CurrentScreen, InvalidSettingsFileScreen);
    // The folder is left in place; the save neither removes nor replaces it.
    EXPECT_TRUE(std::filesystem::is_directory(card.Card(CardFile)));

    std::filesystem::remove_all(card.Card());  // the card folder itself is gone, the card flag still set
    unit.Frame();
    // The card flag stays set, so the save is attempted and fails rather than showing INSERT.
    ASSERT_EQ(SdCardPresent, 1);
    PushRow(MiscRowSave);
    EXPECT_EQ(CurrentScreen, InvalidSettingsFileScreen);
    // The failed save does not recreate the card folder.
    EXPECT_FALSE(std::filesystem::exists(card.Card()));
}

TEST_F(MiscSetupTest, WithoutACardSaveAndRecallShowTheCardPromptAndTouchNoFile) {
    std::memcpy(SettingsRecord.MiscSettings.Registration, "OLD     ", 9);
    // Written directly rather than saved, so a recall would visibly change the registration.
    card.Write(CardFile, FileImage(RecordBytes()));
    const Bytes onCard = card.Read(CardFile);
    LoadFactoryDefaults();
    const Bytes before = RecordBytes();
    RemoveCard();

    // Both rows go to the card prompt, and EXIT returns to the row pushed.
    for (const std::uint8_t row : {MiscRowSave, MiscRowRecall}) {
        PushRow(row);
        EXPECT_EQ(CurrentScreen, InsertSdCardScreen);
        unit.Frame();
        EXPECT_TRUE(unit.Drew("INSERT"));
        unit.Press(keys::Exit);
        EXPECT_EQ(CurrentScreen, MiscSetupScreen);
        EXPECT_EQ(MenuCursor, row);
    }
    // Neither the file nor the record changed.
    EXPECT_EQ(card.Read(CardFile), onCard);
    EXPECT_EQ(RecordBytes(), before);
}

TEST_F(MiscSetupTest, RegistrationEditorShowsBlanksAsLinesAndEditsInPlace) {
    PushRow(MiscRowRegistration);
    ASSERT_EQ(CurrentScreen, AircraftRegistrationScreen);
    // The editor opens on the first character.
    EXPECT_EQ(MenuCursor, 0);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("USE THE ROTARY CONTROL"));
    EXPECT_TRUE(unit.Drew("TO SET THE AIRCRAFT REGISTRATION"));
    // "REG NO  ": letters in font 20 centred on 130 + 34i, the blanks 3, 6 and 7 as lines on y = 200.
    const DrawnText* r = unit.Find("R");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::make_tuple(r->x, r->y, r->size, r->colour), std::make_tuple(130, 160, 20, ColourRed));
    // "REG NO  " has O at index 5, so x 130 + 34 × 5 = 300.
    EXPECT_EQ(unit.Find("O")->x, 130 + 34 * 5);
    EXPECT_EQ(unit.Find("O")->colour, ColourWhite);
    // Each blank is a short horizontal line from 120 + 34i to 140 + 34i at y 200, with black just
    // above it. For blank 3 that runs from 222 to 242.
    for (const int blank : {3, 6, 7}) {
        EXPECT_EQ(PixelAt(static_cast<std::uint16_t>(120 + 34 * blank), 200), ColourWhite) << blank;
        EXPECT_EQ(PixelAt(static_cast<std::uint16_t>(140 + 34 * blank), 200), ColourWhite) << blank;
        EXPECT_EQ(PixelAt(static_cast<std::uint16_t>(130 + 34 * blank), 199), ColourBlack) << blank;
    }
    SaveScreen("aircraft_registration");

    unit.Press({keys::Plus, keys::Plus});  // R -> S -> T
    // Six pushes move the cursor from character 0 to character 6.
    for (int i = 0; i < 6; ++i) unit.Press(keys::Push);
    ASSERT_EQ(MenuCursor, 6);
    unit.Frame();
    EXPECT_EQ(PixelAt(120 + 34 * 6, 200), ColourRed) << "the selected blank is a red line";
    unit.Press(keys::Minus);  // a blank steps down to "~"
    EXPECT_EQ(SettingsRecord.MiscSettings.Registration[6], '~');
    unit.Press(keys::Plus);  // and "~" up to a blank
    EXPECT_EQ(SettingsRecord.MiscSettings.Registration[6], ' ');
    // Minus sets character 6 to "~" and Push moves to 7. Plus takes its blank up to "!", giving
    // "TEG NO~!".
    unit.Press({keys::Minus, keys::Push, keys::Plus});
    EXPECT_STREQ(FieldText(SettingsRecord.MiscSettings.Registration).data(), "TEG NO~!");
    // Minus takes "!" back down to a blank.
    unit.Press(keys::Minus);
    EXPECT_STREQ(FieldText(SettingsRecord.MiscSettings.Registration).data(), "TEG NO~ ");

    DeviceHookRecorder hooks;
    unit.Press(keys::Push);  // the push on the eighth character ends the entry
    EXPECT_EQ(CurrentScreen, MiscSetupScreen);
    EXPECT_EQ(MenuCursor, MiscRowRegistration);
    // Ending the entry stores the settings exactly once.
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveSettings});

    PushRow(MiscRowInformation);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("AIRCRAFT REG: TEG NO~ ")) << "the trailing blank is kept";

    PushRow(MiscRowRegistration);
    // BACK from the editor returns to the registration row, and EXIT from the editor goes to the
    // run-time screen.
    unit.Press({keys::Push, keys::Back});
    EXPECT_EQ(CurrentScreen, MiscSetupScreen);
    EXPECT_EQ(MenuCursor, MiscRowRegistration);
    PushRow(MiscRowRegistration);
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
}

TEST_F(MiscSetupTest, InformationShowsModelVersionSerialNumberAndRegistration) {
    CalibrationData.SerialNumber = 4711;
    PushRow(MiscRowInformation);
    ASSERT_EQ(CurrentScreen, InformationScreen);
    unit.Frame();
    const struct {
        const char* text;
        int row;
    } lines[] = {{"MODEL: VEXLOR-EMS", 0},
                 {"FIRMWARE VERSION: 2.19", 1},
                 {"SERIAL NUMBER: 0004711", 2},
                 {"AIRCRAFT REG: REG NO  ", 3}};
    for (const auto& line : lines) {
        const DrawnText* drawn = unit.Find(line.text);
        ASSERT_NE(drawn, nullptr) << line.text;
        EXPECT_EQ(std::make_tuple(drawn->x, drawn->y, drawn->size), std::make_tuple(100, 50 + 18 * line.row, 8));
        EXPECT_EQ(drawn->colour, ColourWhite) << "the cursor stays on the row INFORMATION was opened from";
    }
    EXPECT_EQ(unit.Find("INFORMATION")->y, 20);
    SaveScreen("information");
    // Plus, Push and Soft5 do nothing here; only BACK leaves.
    unit.Press({keys::Plus, keys::Push, keys::Soft5});
    EXPECT_EQ(CurrentScreen, InformationScreen);
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, MiscSetupScreen);
    EXPECT_EQ(MenuCursor, MiscRowInformation);
}

TEST_F(MiscSetupTest, SerialNumberPageStartsFromTheNumberAndChangesItOnlyOnSave) {
    CalibrationData.SerialNumber = 1234567;
    PushRow(MiscRowInformation);
    // One press short of SerialEntryPresses stays on INFORMATION; the next Step opens the page.
    for (int press = 1; press < SerialEntryPresses; ++press) unit.Press(keys::Step);
    EXPECT_EQ(CurrentScreen, InformationScreen);
    unit.Press(keys::Step);
    ASSERT_EQ(CurrentScreen, EnterSerialNumberScreen);
    EXPECT_EQ(CalibrationData.SerialNumber, 1234567u) << "entering the page does not clear the number";
    // The page edits a seven-digit copy, starting at the first digit.
    EXPECT_STREQ(SerialDigits, "1234567");
    EXPECT_EQ(MenuCursor, 0);
    unit.Frame();
    for (int i = 0; i < 7; ++i) {
        const DrawnText* digit = unit.Find(std::string(1, static_cast<char>('1' + i)));
        ASSERT_NE(digit, nullptr) << i;
        EXPECT_EQ(std::make_tuple(digit->x, digit->y, digit->size), std::make_tuple(130 + 34 * i, 160, 20));
        EXPECT_EQ(digit->colour, i == 0 ? ColourRed : ColourWhite);
    }
    EXPECT_TRUE(unit.Drew("SERIAL NUMBER"));
    EXPECT_TRUE(unit.Drew("SAVE"));
    EXPECT_TRUE(unit.Drew("TO SET THE SERIAL NUMBER"));
    SaveScreen("enter_serial_number");

    DeviceHookRecorder hooks;
    // EXIT saves the calibration once, even unchanged, and returns to the run-time screen.
    unit.Press(keys::Exit);  // SAVE without a change
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    EXPECT_EQ(CalibrationData.SerialNumber, 1234567u);
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveCalibration});

    PushRow(MiscRowInformation);
    for (int press = 0; press < SerialEntryPresses; ++press) unit.Press(keys::Step);
    ASSERT_EQ(CurrentScreen, EnterSerialNumberScreen);
    // The digits are edited in turn: 1234567 → 9234567 → 9334567, then 7 goes to 0, giving
    // 9334560.
    unit.Press({keys::Minus, keys::Minus});  // 1 -> 0 -> 9
    unit.Press({keys::Push, keys::Plus});    // 2 -> 3
    for (int i = 0; i < 5; ++i) unit.Press(keys::Push);
    EXPECT_EQ(MenuCursor, 6);
    unit.Press({keys::Plus, keys::Plus, keys::Plus});  // 7 -> 8 -> 9 -> 0
    unit.Press(keys::Push);
    EXPECT_EQ(MenuCursor, 0) << "after the seventh digit back to the first";
    EXPECT_STREQ(SerialDigits, "9334560");
    EXPECT_EQ(CalibrationData.SerialNumber, 1234567u) << "nothing changes before SAVE";
    unit.Press(keys::Exit);
    // Only EXIT (SAVE) copies the digits into the calibration.
    EXPECT_EQ(CalibrationData.SerialNumber, 9334560u);

    CalibrationData.SerialNumber = 42;
    PushRow(MiscRowInformation);
    unit.Frame();
    // 42 is shown padded as 0000042, and the page starts from the same padded digits.
    EXPECT_TRUE(unit.Drew("SERIAL NUMBER: 0000042"));
    for (int press = 0; press < SerialEntryPresses; ++press) unit.Press(keys::Step);
    EXPECT_STREQ(SerialDigits, "0000042");
    unit.Press(keys::Exit);
    EXPECT_EQ(CalibrationData.SerialNumber, 42u);
}

TEST_F(MiscSetupTest, ThePressCountStartsAgainWhenInformationIsEnteredAgain) {
    PushRow(MiscRowInformation);
    // One press short, then BACK, so the next visit must start the count again.
    for (int press = 1; press < SerialEntryPresses; ++press) unit.Press(keys::Step);
    unit.Press(keys::Back);
    PushRow(MiscRowInformation);
    unit.Press(keys::Step);
    EXPECT_EQ(CurrentScreen, InformationScreen) << "one press after entering again";
    // After re-entering, a single Step leaves the count at 1.
    EXPECT_EQ(InfoKeyCount, 1);

    // Other keys leave the count alone.
    for (int press = 2; press < SerialEntryPresses; ++press) {
        unit.Press(keys::Step);
        unit.Press(keys::Plus);
    }
    EXPECT_EQ(CurrentScreen, InformationScreen);
    unit.Press(keys::Step);
    EXPECT_EQ(CurrentScreen, EnterSerialNumberScreen);
}

}  // namespace
