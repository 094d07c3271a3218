#pragma once
// The Screen Designer's grid: one row of sliders per gauge of the main page, one column per layout
// field (Display X, Display Y, Style, Width, Height). Each slider edits its field of SettingsRecord in
// place, so the next frame draws the gauge in its new place and shape.
#include <array>
#include <cstddef>
#include <cstdint>

#include "display/menus/list_screen.h"  // FieldRef

enum DesignerColumn : std::uint8_t { DesignerX, DesignerY, DesignerStyle, DesignerWidth, DesignerHeight };
constexpr std::size_t DesignerColumnCount = 5;

// The sliders' ranges; the top of the Style column is the row's own.
constexpr int DesignerXMax = 479;
constexpr int DesignerYMax = 271;
constexpr int DesignerSizeMax = 150;  // Width and Height

struct DesignerRow {
    const char* caption;  // "Volts:"
    // The component number of the slider in each column (74: "ScrollBar74"); 0 where the row has none.
    std::array<std::uint8_t, DesignerColumnCount> sliders;
    std::uint8_t styleMax;  // 0 for a row without a Style slider
};

// Top to bottom: Volts, Current, MAP, RPM, OAT, Analog 1..4, Fuel Pressure, Fuel, TC.
constexpr std::size_t DesignerRowCount = 12;
extern const std::array<DesignerRow, DesignerRowCount> DesignerRows;

// The field that the slider of `row` in `column` edits now. An analog row edits the record that its
// input's type selects (pressure, temperature, current or generic); an input that is OFF, or of a
// type only a loaded file can hold, has no field, and neither has a column without a slider.
FieldRef DesignerField(std::size_t row, DesignerColumn column);

// The slider's range in a column of a row.
int DesignerColumnMax(std::size_t row, DesignerColumn column);
