#pragma once
// The EGT/CHT panel of the main page: up to twelve thermocouple channels, the EGT group on the left
// and the CHT group on the right in proportion to their counts. Each group shows one big number (its
// hottest channel, or the channel the auto-scan has reached) over the view TempView picks: a bar
// graph of every channel, the EGT trend or the CHT trend. Lean mode and cruise mode replace the
// normal view by the lean-find bars or the deviation bars. The panel only reads the processed
// temperatures; it writes nothing but the frame.
#include <cstdint>

// Channel groups of the bar painters.
enum : std::uint8_t { TempGroupEgt = 0, TempGroupCht = 1 };

// The two parts of the panel, both at the panel's place (x, y): y is the row of the bars' feet.
void DrawEgtPanel(std::uint16_t x, std::uint16_t y);
void DrawChtPanel(std::uint16_t x, std::uint16_t y);

// Bars of TempChannel[first .. end − 1] with their maximum marks, numbers and limit lines; the
// numbers of the channels at shownValue (or of the scanned one) are highlighted. `height` is the
// height of the scale in pixels, `egtWidth` the width of the EGT part.
void DrawTempBarGraph(std::uint16_t x, std::uint16_t y, std::uint8_t kind, std::uint16_t egtWidth,
                      std::uint8_t first, std::uint8_t end, std::int16_t shownValue, std::uint16_t height);

// Each channel's distance from its cruise reference as a bar up or down from a zero row, 30 pixels
// for 200 °C (400 °F).
void DrawCruiseBars(std::uint16_t x, std::uint16_t y, std::uint8_t kind, std::uint16_t egtWidth,
                    std::uint8_t first, std::uint8_t end);

// The 250 trend samples of each channel of the group over 80 rows; `hottest` is the hottest channel's
// index within its group.
void DrawEgtTrend(std::uint16_t x, std::uint16_t y, std::uint8_t hottest);
void DrawChtTrend(std::uint16_t x, std::uint16_t y, std::uint8_t hottest);

// One trend pixel in column x + column: the value held within min .. max on 80 rows above y.
void PlotTrendPoint(std::uint16_t x, std::uint16_t y, std::int16_t value, std::int16_t max, std::int16_t min,
                    std::uint8_t colour, std::uint16_t column);

// The legend number of channel k (within its group) of a trend, highlighted when it is the hottest
// (mode HIGHEST) or the scanned channel (mode SCANNING).
void DrawTempViewLabel(std::uint16_t x, std::uint16_t y, std::uint8_t channel, std::uint8_t mode,
                       std::uint8_t hottest, std::uint8_t scanned, std::uint16_t offset, std::uint8_t colour);
