// The "EMS" tab: the sensor unit's readings, the outside-air sender and RPM 2 as sliders, a few
// settings switched directly by the Selection sliders, and the sensor unit's and card's check boxes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "display/inputs.h"
#include "display/settings.h"
#include "simulator/Pcmain.h"
#include "simulator/input_controls.h"

namespace {

// Layout passed to MakeSlider for every value slider on this tab; the Selection group uses
// SelectionRow instead.
constexpr SliderRow ValueRow{86, 96, 40};
constexpr SliderRow SelectionRow{96, 60, 0};
// Range for the raw sensor readings: 0 to 4096, starting at 0. As SliderRange values read here,
// the third field is the start position, as the RPM and CJC sliders show.
constexpr SliderRange Reading{0, 4096, 0};

// Row `row` of a group box, below its title.
constexpr int RowY(int row) { return 20 + row * SliderRowHeight; }
// A group box ends 6 pixels below its last row, so GroupHeight(4) is 26 + 4 * SliderRowHeight.
constexpr int GroupHeight(int rows) { return RowY(rows) + 6; }

}  // namespace

// Builds the EMS tab, stores each slider in its member, and only then ties each slider to its
// handler. Value sliders show their position through a registered label. Selection sliders write a
// setting straight from value().
void TfrmMain::BuildEmsTab() {
    // Makes a labelled slider in `group` at row `row` and records the slider and its label in
    // valueLabels_. Later code such as the RPM label lookup depends on that pairing.
    const auto valueSlider = [this](QWidget* group, int row, const char* name, const char* caption,
                                    SliderRange range) {
        // MakeSlider fills this through the out pointer; it starts null so nothing stale is stored
        // if no label is returned.
        QLabel* label = nullptr;
        QScrollBar* slider = MakeSlider(group, name, caption, 8, RowY(row), range, ValueRow, &label);
        valueLabels_.insert(slider, label);
        return slider;
    };
    // Selection sliders run from 0 to `max`, start at 0 and pass no label pointer, so they get no
    // entry in valueLabels_.
    const auto selectionSlider = [](QWidget* group, int row, const char* name, const char* caption, int max) {
        return MakeSlider(group, name, caption, 8, RowY(row), {0, max, 0}, SelectionRow);
    };

    // The left column at x 6 stacks Miscellaneous, Fuel and Power at fixed tops 4, 128 and 274.
    // Adding a row to one group means moving the tops of the groups below it.
    QGroupBox* misc = MakeGroupBox(TabEms, QStringLiteral(" Miscellaneous "), {6, 4, 236, GroupHeight(4)});
    // The OAT reading goes to OatRaw rather than into SensorUnitData; see ScrollBar11Change.
    ScrollBar11 = valueSlider(misc, 0, "ScrollBar11", "OAT:", Reading);
    ScrollBar33 = valueSlider(misc, 1, "ScrollBar33", "MAP:", Reading);
    // The start position is above 30000, which reads as a stopped engine.
    ScrollBar24 = valueSlider(misc, 2, "ScrollBar24", "RPM:", {1, 31000, 31000});
    // Must follow the valueSlider call above, which is what put the RPM slider's label into
    // valueLabels_. The label is then renamed so it can be found as "Label48".
    Label48 = valueLabels_.value(ScrollBar24);
    Label48->setObjectName(QStringLiteral("Label48"));
    // The rotor slider runs from 1 to 99999 and starts at 1. Its handler stores the position in
    // Rpm2 and derives Rpm2Percent from it.
    ScrollBar34 = valueSlider(misc, 3, "ScrollBar34", "Rotor:", {1, 99999, 1});

    QGroupBox* fuel = MakeGroupBox(TabEms, QStringLiteral(" Fuel "), {6, 128, 236, GroupHeight(5)});
    // The flow sliders use 0 to 65535, the whole range of the 16-bit pulse fields. The level and
    // pressure sliders use the 0 to 4096 reading range.
    ScrollBar29 = valueSlider(fuel, 0, "ScrollBar29", "Fuel Flow1:", {0, 65535, 0});
    ScrollBar30 = valueSlider(fuel, 1, "ScrollBar30", "Fuel Level1:", Reading);
    ScrollBar31 = valueSlider(fuel, 2, "ScrollBar31", "Fuel Flow2:", {0, 65535, 0});
    ScrollBar32 = valueSlider(fuel, 3, "ScrollBar32", "Fuel Level2:", Reading);
    ScrollBar2 = valueSlider(fuel, 4, "ScrollBar2", "Fuel Pressure:", Reading);

    // Two rows, so the group ends early enough for the two check boxes placed below it at y 356
    // and 380.
    QGroupBox* power = MakeGroupBox(TabEms, QStringLiteral(" Power "), {6, 274, 236, GroupHeight(2)});
    ScrollBar10 = valueSlider(power, 0, "ScrollBar10", "Volts:", Reading);
    ScrollBar1 = valueSlider(power, 1, "ScrollBar1", "Current:", Reading);

    CheckBox4 = MakeCheckBox(TabEms, QStringLiteral("CheckBox4"), QStringLiteral("ZEDA On/Off"), {14, 356, 220, 22},
                             true);
    CheckBox3 = MakeCheckBox(TabEms, QStringLiteral("CheckBox3"), QStringLiteral("SD Card Mounted"),
                             {14, 380, 220, 22}, true);

    // The right column at x 248 holds the analog inputs, then the thermocouples from y 128.
    QGroupBox* analog = MakeGroupBox(TabEms, QStringLiteral(" Analog Inputs "), {248, 4, 236, GroupHeight(4)});
    ScrollBar25 = valueSlider(analog, 0, "ScrollBar25", "Input 1:", Reading);
    ScrollBar26 = valueSlider(analog, 1, "ScrollBar26", "Input 2:", Reading);
    ScrollBar27 = valueSlider(analog, 2, "ScrollBar27", "Input 3:", Reading);
    ScrollBar28 = valueSlider(analog, 3, "ScrollBar28", "Input 4:", Reading);

    // Thirteen rows: twelve thermocouples plus the cold-junction slider at row 12.
    QGroupBox* thermocouples = MakeGroupBox(TabEms, QStringLiteral(" Thermocouples "), {248, 128, 236, GroupHeight(13)});
    // Pointers to the members, so the loop can assign each one. Index i must hold ScrollBar(12 +
    // i), because the loop builds the object name from the same index.
    QScrollBar** const thermocoupleSliders[12] = {&ScrollBar12, &ScrollBar13, &ScrollBar14, &ScrollBar15,
                                                  &ScrollBar16, &ScrollBar17, &ScrollBar18, &ScrollBar19,
                                                  &ScrollBar20, &ScrollBar21, &ScrollBar22, &ScrollBar23};
    // For example, i = 0 gives "ScrollBar12" captioned "TC1", and i = 11 gives "ScrollBar23"
    // captioned "TC12". The QByteArrays outlive the MakeSlider call that reads their constData().
    for (int i = 0; i < 12; ++i) {
        const QByteArray name = "ScrollBar" + QByteArray::number(12 + i);
        const QByteArray caption = "TC" + QByteArray::number(1 + i);
        *thermocoupleSliders[i] = valueSlider(thermocouples, i, name.constData(), caption.constData(), {-200, 1200, 0});
    }
    // The cold-junction slider shares the thermocouple group but uses a 0 to 4096 reading range
    // and starts at 2240 rather than 0.
    ScrollBar38 = valueSlider(thermocouples, 12, "ScrollBar38", "CJC:", {0, 4096, 2240});

    // The third column at x 490 is narrower (180) and has nine rows, one for each setting switched
    // here.
    QGroupBox* selection = MakeGroupBox(TabEms, QStringLiteral(" Selection "), {490, 4, 180, GroupHeight(9)});
    // A maximum of 1 gives two positions, 0 and 1, which ScrollBar3Change writes into
    // OatSettings.On as they stand.
    ScrollBar3 = selectionSlider(selection, 0, "ScrollBar3", "OAT:", 1);
    ScrollBar4 = selectionSlider(selection, 1, "ScrollBar4", "ZEDA Current:", 1);
    // OFF, PRESSURE, TEMPERATURE or CURRENT: GENERIC is not offered here.
    ScrollBar5 = selectionSlider(selection, 2, "ScrollBar5", "Analog 1:", 3);
    ScrollBar6 = selectionSlider(selection, 3, "ScrollBar6", "Analog 2:", 3);
    ScrollBar7 = selectionSlider(selection, 4, "ScrollBar7", "Analog 3:", 3);
    ScrollBar8 = selectionSlider(selection, 5, "ScrollBar8", "Analog 4:", 3);
    // Both RPM mode sliders offer three positions, 0 to 2, stored directly as the mode.
    ScrollBar9 = selectionSlider(selection, 6, "ScrollBar9", "RPM1:", 2);
    ScrollBar35 = selectionSlider(selection, 7, "ScrollBar35", "RPM2:", 2);
    // Like OAT, MAP has only positions 0 and 1.
    ScrollBar36 = selectionSlider(selection, 8, "ScrollBar36", "MAP:", 1);

    // Connected last: the start positions above run no handler.
    const std::pair<QScrollBar*, void (TfrmMain::*)()> handlers[] = {
        {ScrollBar11, &TfrmMain::ScrollBar11Change}, {ScrollBar33, &TfrmMain::ScrollBar33Change},
        {ScrollBar24, &TfrmMain::ScrollBar24Change}, {ScrollBar34, &TfrmMain::ScrollBar34Change},
        {ScrollBar29, &TfrmMain::ScrollBar29Change}, {ScrollBar30, &TfrmMain::ScrollBar30Change},
        {ScrollBar31, &TfrmMain::ScrollBar31Change}, {ScrollBar32, &TfrmMain::ScrollBar32Change},
        {ScrollBar2, &TfrmMain::ScrollBar2Change},   {ScrollBar25, &TfrmMain::ScrollBar25Change},
        {ScrollBar26, &TfrmMain::ScrollBar26Change}, {ScrollBar27, &TfrmMain::ScrollBar27Change},
        {ScrollBar28, &TfrmMain::ScrollBar28Change}, {ScrollBar10, &TfrmMain::ScrollBar10Change},
        {ScrollBar1, &TfrmMain::ScrollBar1Change},   {ScrollBar12, &TfrmMain::ScrollBar12Change},
        {ScrollBar13, &TfrmMain::ScrollBar13Change}, {ScrollBar14, &TfrmMain::ScrollBar14Change},
        {ScrollBar15, &TfrmMain::ScrollBar15Change}, {ScrollBar16, &TfrmMain::ScrollBar16Change},
        {ScrollBar17, &TfrmMain::ScrollBar17Change}, {ScrollBar18, &TfrmMain::ScrollBar18Change},
        {ScrollBar19, &TfrmMain::ScrollBar19Change}, {ScrollBar20, &TfrmMain::ScrollBar20Change},
        {ScrollBar21, &TfrmMain::ScrollBar21Change}, {ScrollBar22, &TfrmMain::ScrollBar22Change},
        {ScrollBar23, &TfrmMain::ScrollBar23Change}, {ScrollBar38, &TfrmMain::ScrollBar38Change},
        {ScrollBar3, &TfrmMain::ScrollBar3Change},   {ScrollBar4, &TfrmMain::ScrollBar4Change},
        {ScrollBar5, &TfrmMain::ScrollBar5Change},   {ScrollBar6, &TfrmMain::ScrollBar6Change},
        {ScrollBar7, &TfrmMain::ScrollBar7Change},   {ScrollBar8, &TfrmMain::ScrollBar8Change},
        {ScrollBar9, &TfrmMain::ScrollBar9Change},   {ScrollBar35, &TfrmMain::ScrollBar35Change},
        {ScrollBar36, &TfrmMain::ScrollBar36Change},
    };
    // Each slider's valueChanged calls its own handler. A slider left out of the table would move
    // without effect, and one listed twice would run its handler twice per change. Until a slider
    // moves, its field keeps whatever it held before, not the slider's start position.
    for (const auto& [slider, handler] : handlers) connect(slider, &QScrollBar::valueChanged, this, handler);
}

// Value sliders: the raw field takes the position as it stands, in the field's own width.

void TfrmMain::ScrollBar11Change() { OatRaw = static_cast<std::uint16_t>(ShowPosition(ScrollBar11)); }
// MAP goes to SensorUnitData.MapRaw; the 0 to 4096 range fits the 16-bit field.
void TfrmMain::ScrollBar33Change() { SensorUnitData.MapRaw = static_cast<std::uint16_t>(ShowPosition(ScrollBar33)); }
void TfrmMain::ScrollBar24Change() {
    SensorUnitData.Rpm1Period = static_cast<std::uint16_t>(ShowPosition(ScrollBar24));
}
void TfrmMain::ScrollBar34Change() {
    // Rpm2 takes the position without a 16-bit cast, since the slider reaches 99999.
    Rpm2 = ShowPosition(ScrollBar34);
    // A full scale of 0 (only a loaded file can hold one) divides as 1.
    Rpm2Percent = Rpm2 * 100 / NonZeroDivisor(SettingsRecord.Rpm2Settings.FullScaleRpm);
}
void TfrmMain::ScrollBar29Change() {
    SensorUnitData.FlowPulses1 = static_cast<std::uint16_t>(ShowPosition(ScrollBar29));
}
void TfrmMain::ScrollBar30Change() {
    SensorUnitData.FuelLevelRaw1 = static_cast<std::uint16_t>(ShowPosition(ScrollBar30));
}
void TfrmMain::ScrollBar31Change() {
    SensorUnitData.FlowPulses2 = static_cast<std::uint16_t>(ShowPosition(ScrollBar31));
}
void TfrmMain::ScrollBar32Change() {
    SensorUnitData.FuelLevelRaw2 = static_cast<std::uint16_t>(ShowPosition(ScrollBar32));
}
void TfrmMain::ScrollBar2Change() {
    SensorUnitData.FuelPressureRaw = static_cast<std::uint16_t>(ShowPosition(ScrollBar2));
}
void TfrmMain::ScrollBar25Change() { SensorUnitData.AnalogRaw1 = static_cast<std::uint16_t>(ShowPosition(ScrollBar25)); }
void TfrmMain::ScrollBar26Change() { SensorUnitData.AnalogRaw2 = static_cast<std::uint16_t>(ShowPosition(ScrollBar26)); }
void TfrmMain::ScrollBar27Change() { SensorUnitData.AnalogRaw3 = static_cast<std::uint16_t>(ShowPosition(ScrollBar27)); }
void TfrmMain::ScrollBar28Change() { SensorUnitData.AnalogRaw4 = static_cast<std::uint16_t>(ShowPosition(ScrollBar28)); }
void TfrmMain::ScrollBar10Change() { SensorUnitData.VoltsRaw = static_cast<std::uint16_t>(ShowPosition(ScrollBar10)); }
void TfrmMain::ScrollBar1Change() { SensorUnitData.CurrentRaw = static_cast<std::uint16_t>(ShowPosition(ScrollBar1)); }
// The signed 16-bit cast keeps the negative thermocouple positions, down to -200.
void TfrmMain::ScrollBar12Change() { SensorUnitData.Thermocouple[0] = static_cast<std::int16_t>(ShowPosition(ScrollBar12)); }
void TfrmMain::ScrollBar13Change() { SensorUnitData.Thermocouple[1] = static_cast<std::int16_t>(ShowPosition(ScrollBar13)); }
void TfrmMain::ScrollBar14Change() { SensorUnitData.Thermocouple[2] = static_cast<std::int16_t>(ShowPosition(ScrollBar14)); }
void TfrmMain::ScrollBar15Change() { SensorUnitData.Thermocouple[3] = static_cast<std::int16_t>(ShowPosition(ScrollBar15)); }
void TfrmMain::ScrollBar16Change() { SensorUnitData.Thermocouple[4] = static_cast<std::int16_t>(ShowPosition(ScrollBar16)); }
void TfrmMain::ScrollBar17Change() { SensorUnitData.Thermocouple[5] = static_cast<std::int16_t>(ShowPosition(ScrollBar17)); }
void TfrmMain::ScrollBar18Change() { SensorUnitData.Thermocouple[6] = static_cast<std::int16_t>(ShowPosition(ScrollBar18)); }
void TfrmMain::ScrollBar19Change() { SensorUnitData.Thermocouple[7] = static_cast<std::int16_t>(ShowPosition(ScrollBar19)); }
void TfrmMain::ScrollBar20Change() { SensorUnitData.Thermocouple[8] = static_cast<std::int16_t>(ShowPosition(ScrollBar20)); }
void TfrmMain::ScrollBar21Change() { SensorUnitData.Thermocouple[9] = static_cast<std::int16_t>(ShowPosition(ScrollBar21)); }
void TfrmMain::ScrollBar22Change() { SensorUnitData.Thermocouple[10] = static_cast<std::int16_t>(ShowPosition(ScrollBar22)); }
void TfrmMain::ScrollBar23Change() { SensorUnitData.Thermocouple[11] = static_cast<std::int16_t>(ShowPosition(ScrollBar23)); }
// The cold-junction raw value is stored unsigned, unlike the thermocouple values above.
void TfrmMain::ScrollBar38Change() {
    SensorUnitData.ColdJunctionRaw = static_cast<std::uint16_t>(ShowPosition(ScrollBar38));
}

// Selection sliders: the setting takes the position; the factory settings of the next On replace it.

void TfrmMain::ScrollBar3Change() { SettingsRecord.OatSettings.On = static_cast<std::uint8_t>(ScrollBar3->value()); }
// CurrentOn receives 0 or 1 from the ZEDA Current selection slider.
void TfrmMain::ScrollBar4Change() { SettingsRecord.CurrentOn = static_cast<std::uint8_t>(ScrollBar4->value()); }
// Each analog type slider writes its position, 0 to 3, into AnalogInputTypes at its own index.
void TfrmMain::ScrollBar5Change() { SettingsRecord.AnalogInputTypes[0] = static_cast<std::uint8_t>(ScrollBar5->value()); }
void TfrmMain::ScrollBar6Change() { SettingsRecord.AnalogInputTypes[1] = static_cast<std::uint8_t>(ScrollBar6->value()); }
void TfrmMain::ScrollBar7Change() { SettingsRecord.AnalogInputTypes[2] = static_cast<std::uint8_t>(ScrollBar7->value()); }
void TfrmMain::ScrollBar8Change() { SettingsRecord.AnalogInputTypes[3] = static_cast<std::uint8_t>(ScrollBar8->value()); }
// RPM1's mode is written as the slider position, 0 to 2, with no translation.
void TfrmMain::ScrollBar9Change() { SettingsRecord.Rpm1Settings.Mode = static_cast<std::uint8_t>(ScrollBar9->value()); }
void TfrmMain::ScrollBar35Change() { SettingsRecord.Rpm2Settings.Mode = static_cast<std::uint8_t>(ScrollBar35->value()); }
void TfrmMain::ScrollBar36Change() { SettingsRecord.MapSettings.On = static_cast<std::uint8_t>(ScrollBar36->value()); }
