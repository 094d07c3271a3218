/*
 * Lays out the KML settings dialog on top of SettingsDialog. Two group boxes hold labelled choice
 * boxes and a check box each, and the base dialog's Button1 is centred below them. Each choice box
 * comes from AddChoiceBox with the settings byte it shows, while the two check boxes are plain
 * widgets kept as members.
 */
#include "viewer/kmlsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {
namespace {

using namespace SettingsByte;

// Sets the object name to the component name given, as the choice boxes are named.
QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

TfrmKMLSettings::TfrmKMLSettings(QWidget* parent)
    : SettingsDialog(parent, "frmKMLSettings", QStringLiteral("KML File Settings"), QSize(224, 332)),
      CheckBox1(NewCheckBox(this, "CheckBox1", QStringLiteral("Clamp Track to Ground"))),
      CheckBox2(NewCheckBox(this, "CheckBox2", QStringLiteral("Extrude (Paint Polygon)"))) {
    auto* line = new QGroupBox(QStringLiteral(" Line Style "), this);
    auto* line_rows = new QFormLayout(line);
    line_rows->addRow(QStringLiteral("Width"), AddChoiceBox(KmlLineWidth, "ComboBox1"));
    line_rows->addRow(QStringLiteral("Color"), AddChoiceBox(KmlLineColour, "ComboBox2"));
    line_rows->addRow(QStringLiteral("Opacity"), AddChoiceBox(KmlLineOpacity, "ComboBox3"));
    line_rows->addRow(CheckBox1);

    auto* polygon = new QGroupBox(QStringLiteral(" Polygon "), this);
    auto* polygon_rows = new QFormLayout(polygon);
    polygon_rows->addRow(QStringLiteral("Color"), AddChoiceBox(KmlPolygonColour, "ComboBox4"));
    polygon_rows->addRow(QStringLiteral("Opacity"), AddChoiceBox(KmlPolygonOpacity, "ComboBox5"));
    polygon_rows->addRow(CheckBox2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(line);
    layout->addWidget(polygon);
    // The stretch sits between the groups and the button, so extra height pushes the button to the
    // bottom.
    layout->addStretch();
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    // Called last, once every widget is in the layout, so the fit covers all of them.
    FitToContents();
}

}  // namespace vistrel
