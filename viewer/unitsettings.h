#pragma once
// The "Units" dialog: the unit in which each kind of logged value is charted.
#include "viewer/settings_dialog.h"

namespace vistrel {

class TfrmUnitSettings : public SettingsDialog {
public:
    explicit TfrmUnitSettings(QWidget* parent = nullptr);
};

}  // namespace vistrel
