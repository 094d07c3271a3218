/*
 * Maps each slider of the Screen Designer grid to the SettingsRecord field it edits, and gives
 * each slider's range. DesignerField first rejects a bad row or column or an empty cell, then
 * picks the gauge's record by row. Records with all five layout fields go through BarLayoutField.
 * Analog rows follow the input's current type, so the same slider edits another record once the
 * type changes. An empty FieldRef means there is no field.
 */
#include "simulator/screen_designer.h"

#include "display/settings.h"

namespace {

// The rows of DesignerRows, in its order.
enum DesignerRowIndex : std::uint8_t {
    // The order must match DesignerRows, because DesignerField switches on the row index by these
    // names.
    Volts, Current, Map, Rpm, Oat, Analog1, Analog2, Analog3, Analog4, FuelPressure, Fuel, Tc
};

// X, Y, Style, Width and Height of a gauge record that has all five.
template <typename Record>
FieldRef BarLayoutField(Record& record, DesignerColumn column) {
    switch (column) {
        case DesignerX: return MENU_FIELD(record.X);
        case DesignerY: return MENU_FIELD(record.Y);
        case DesignerStyle: return MENU_FIELD(record.Style);
        case DesignerWidth: return MENU_FIELD(record.Width);
        case DesignerHeight: return MENU_FIELD(record.Height);
    }
    // Reached only for a column value outside the enum.
    return {};
}

// An analog input's gauge lives in the record of the input's type; the other three keep theirs.
FieldRef AnalogLayoutField(std::uint8_t input, DesignerColumn column) {
    TSettingsRecord& s = SettingsRecord;
    switch (s.AnalogInputTypes[input]) {
        case InputPressure: return BarLayoutField(s.AnalogPressure[input], column);
        case InputTemperature: return BarLayoutField(s.AnalogTemperature[input], column);
        case InputCurrent: return BarLayoutField(s.AnalogCurrent[input], column);
        case InputGeneric: return BarLayoutField(s.AnalogGeneric[input], column);
        default: return {};  // OFF, or a type only a loaded file can hold
    }
}

}  // namespace

const std::array<DesignerRow, DesignerRowCount> DesignerRows = {{
    {"Volts:", {74, 75, 76, 77, 78}, 1},
    {"Current:", {48, 49, 50, 51, 52}, 1},
    {"MAP:", {53, 54, 55, 56, 0}, 1},
    {"RPM:", {58, 59, 0, 61, 0}, 0},
    {"OAT:", {63, 64, 65, 66, 67}, 2},
    {"Analog 1:", {70, 71, 72, 73, 79}, 1},
    {"Analog 2:", {80, 81, 82, 83, 84}, 1},
    {"Analog 3:", {85, 86, 87, 88, 89}, 1},
    {"Analog 4:", {90, 91, 92, 93, 94}, 1},
    {"Fuel Pressure:", {57, 60, 62, 68, 69}, 2},
    {"Fuel:", {95, 96, 0, 0, 0}, 0},
    {"TC:", {100, 101, 0, 0, 0}, 0},
}};

FieldRef DesignerField(std::size_t row, DesignerColumn column) {
    // A cell whose slider number is 0 has no field, so each row case below sees only the columns
    // where its row has a slider.
    if (row >= DesignerRows.size() || column >= DesignerColumnCount || DesignerRows[row].sliders[column] == 0)
        return {};
    TSettingsRecord& s = SettingsRecord;
    switch (row) {
        case Volts: return BarLayoutField(s.VoltsSettings, column);
        case Current: return BarLayoutField(s.CurrentChannel, column);
        case Map:
            // MAP has no Height slider, so Width is the only column here beyond X, Y and Style.
            if (column == DesignerWidth) return MENU_FIELD(s.MapSettings.ArcWidth);
            return column == DesignerX   ? MENU_FIELD(s.MapSettings.X)
                   : column == DesignerY ? MENU_FIELD(s.MapSettings.Y)
                                         : MENU_FIELD(s.MapSettings.Style);
        case Rpm:
            // RPM has sliders in X, Y and Width only, so the last branch is the Width column,
            // which edits the arc width.
            return column == DesignerX   ? MENU_FIELD(s.Rpm1Settings.X)
                   : column == DesignerY ? MENU_FIELD(s.Rpm1Settings.Y)
                                         : MENU_FIELD(s.Rpm1Settings.ArcWidth);
        case Oat: return BarLayoutField(s.OatSettings, column);
        case Analog1:
        case Analog2:
        case Analog3:
        // The rows' order gives the input index: Analog 3 is row 7, and 7 minus Analog1 (5) is
        // input 2.
        case Analog4: return AnalogLayoutField(static_cast<std::uint8_t>(row - Analog1), column);
        case FuelPressure: return BarLayoutField(s.FuelPressureChannel, column);
        case Fuel:
            // Fuel and TC have sliders only in X and Y, so any other column reaching here is Y.
            return column == DesignerX ? MENU_FIELD(s.FuelSettings.FuelPanelX) : MENU_FIELD(s.FuelSettings.FuelPanelY);
        case Tc: return column == DesignerX ? MENU_FIELD(s.EgtSettings.X) : MENU_FIELD(s.EgtSettings.Y);
        default: return {};
    }
}

int DesignerColumnMax(std::size_t row, DesignerColumn column) {
    switch (column) {
        case DesignerX: return DesignerXMax;
        case DesignerY: return DesignerYMax;
        // The top of Style is the row's styleMax; a row past the table gets 0.
        case DesignerStyle: return row < DesignerRows.size() ? DesignerRows[row].styleMax : 0;
        case DesignerWidth:
        case DesignerHeight: return DesignerSizeMax;
    }
    return 0;
}
