/*
 * Both configuration buttons finish through one helper, which runs the chosen file operation and
 * picks the screen that shows its result.
 */
#include "simulator/config_file.h"

#include "display/derived_settings.h"
#include "display/menus/menu_framework.h"
#include "display/menus/misc_setup.h"
#include "display/screens/runtime_screen.h"
#include "display/settings_file.h"
#include "display/unit_state.h"

namespace {

void FinishConfigDialog(const char* chosenFile, bool (*fileOperation)(const char* path)) {
    if (chosenFile != nullptr)
        CurrentScreen = fileOperation(chosenFile) ? MessageDoneScreen : InvalidSettingsFileScreen;
    // Set even after a cancelled dialog, so the message or sub-screen always goes back to the
    // run-time screen.
    ReturnScreen = RunTimeScreen;
}

}  // namespace

void SaveConfigToFile(const char* chosenFile) { FinishConfigDialog(chosenFile, SaveSettingsFile); }

void LoadConfigFromFile(const char* chosenFile) { FinishConfigDialog(chosenFile, RecallSettingsFile); }
