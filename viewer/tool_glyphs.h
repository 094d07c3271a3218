#pragma once
// The small pictures of the main window's three tool buttons, drawn at start-up.
#include <QIcon>

namespace vistrel {

QIcon ExitGlyph();
QIcon SettingsGlyph();
QIcon HelpGlyph();

}  // namespace vistrel
