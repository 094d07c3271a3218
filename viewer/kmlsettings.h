#pragma once
// The "KML File Settings" dialog: the style of the exported track.
#include "viewer/settings_dialog.h"

class QCheckBox;

namespace vistrel {

class TfrmKMLSettings : public SettingsDialog {
public:
    explicit TfrmKMLSettings(QWidget* parent = nullptr);
    QCheckBox* CheckBox1;  // "Clamp Track to Ground"
    QCheckBox* CheckBox2;  // "Extrude (Paint Polygon)"
};

}  // namespace vistrel
