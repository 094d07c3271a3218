/*
 * Builds the Units dialog as a two-column grid from kRows. Each row pairs a caption with a choice
 * box for one settings byte, registered through AddChoiceBox so that ChoiceBox finds it. A note
 * and the OK button follow, each spanning both columns.
 */
#include "viewer/unitsettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace vistrel {
namespace {

using namespace SettingsByte;

// One dialog row: its caption, the object name of its box and the settings byte that box edits.
struct UnitRow {
    const char* caption;
    const char* box;
    std::size_t byte;
};

// Top to bottom as the dialog shows them.
constexpr UnitRow kRows[] = {
    {"MAP:", "ComboBox1", MapUnit},
    {"Oil Temperature:", "ComboBox2", OilTemperatureUnit},
    {"Oil Pressure:", "ComboBox3", OilPressureUnit},
    {"Aux 1:", "ComboBox10", Aux1Unit},
    {"Aux 2:", "ComboBox11", Aux2Unit},
    {"Thermocouple:", "ComboBox9", ThermocoupleUnit},
    {"OAT:", "ComboBox4", OatUnit},
    {"Fuel Flow:", "ComboBox5", FuelFlowUnit},
    {"Fuel Level:", "ComboBox6", FuelLevelUnit},
    {"Fuel Pressure:", "ComboBox12", FuelPressureUnit},
    {"Speed:", "ComboBox7", SpeedUnit},
    {"Altitude:", "ComboBox8", AltitudeUnit},
    {"QNH:", "ComboBox14", QnhUnit},
    {"VSI:", "ComboBox13", VsiUnit},
};

}  // namespace

TfrmUnitSettings::TfrmUnitSettings(QWidget* parent)
    : SettingsDialog(parent, "frmUnitSettings", QStringLiteral("Units"), QSize(284, 549)) {
    auto* layout = new QGridLayout(this);
    // The box column takes any spare width.
    layout->setColumnStretch(1, 1);
    int row = 0;
    for (const UnitRow& unit : kRows) {
        QComboBox* box = AddChoiceBox(unit.byte, unit.box);
        auto* caption = new QLabel(QString::fromLatin1(unit.caption), this);
        // The caption's mnemonic, if any, focuses its box.
        caption->setBuddy(box);
        layout->addWidget(caption, row, 0);
        layout->addWidget(box, row, 1);
        ++row;
    }
    auto* note = new QLabel(
        QStringLiteral("Note: Data file needs to be reloaded if units have been changed"), this);
    note->setWordWrap(true);
    layout->addWidget(note, row++, 0, 1, 2);
    layout->addWidget(Button1, row, 0, 1, 2, Qt::AlignHCenter);
    // Runs last, once every row, the note and the button are in the layout, so that the size hint
    // covers them all.
    FitToContents();
}

}  // namespace vistrel
