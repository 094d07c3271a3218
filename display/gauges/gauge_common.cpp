/*
 * Implements the helpers shared by all run-time gauges: the value text with its state box, the
 * lost-link cross, the choice of link to test, and the value formatters. DrawGaugeValue relies on
 * DrawString leaving TextStartX and TextEndX set for the text just drawn. For that reason it draws
 * the plain text first, sizes the box from those columns, then draws the text again on top of the
 * box.
 */
#include "display/gauges/gauge_common.h"

#include <cstdio>

#include "display/channels.h"
#include "display/draw.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

void DrawGaugeValue(std::uint16_t x, std::uint16_t y, const char* text, std::uint8_t size, std::uint8_t align,
                    ValueState state, const ValueBox& box) {
    // This first draw also sets TextStartX and TextEndX for the box; in Normal, and in the
    // blink-off phase of Alarm, it is the only draw.
    DrawString(x, y, text, size, align, ColourWhite);
    std::uint8_t boxColour = ColourRed;
    std::uint8_t textColour = ColourWhite;
    switch (state) {
        case ValueState::Normal: return;
        case ValueState::Alarm:
            // The box appears only in phase 1, so an alarm box blinks while the white text stays.
            if (BlinkPhase != 1) return;
            break;
        case ValueState::Caution:
            boxColour = ColourYellow;
            textColour = ColourBlack;
            break;
        case ValueState::Avoid: boxColour = ColourOrange; break;
    }
    // Text spanning columns 100 to 140 with box {2, 0, 16, 31} fills columns 98 to 140, rows 16 to
    // 31.
    FillBox(static_cast<std::uint16_t>(TextStartX - box.leftMargin), box.top,
            static_cast<std::uint16_t>(TextEndX - box.rightTrim), box.bottom, boxColour);
    DrawString(x, y, text, size, align, textColour);
}

void DrawLostLinkCross(std::uint16_t left, std::uint16_t top, std::uint16_t right, std::uint16_t bottom) {
    DrawThickLine(left, top, right, bottom, ColourRed);
    DrawThickLine(left, bottom, right, top, ColourRed);
}

bool UlPowerOrSensorLinkLost() {
    // When the UL POWER engine-control unit is fitted, only its link counts and the sensor link is
    // ignored.
    return UlPowerEcu() ? EcuLinkOk == 0 : SensorLinkOk == 0;
}

void FormatPressureValue(char (&out)[ValueTextSize], std::int16_t value, std::uint8_t unit) {
    constexpr std::uint8_t WholePsi = 1;
    // Raw 25 gives "25" with unit 1 and "2.5" with any other unit.
    if (unit == WholePsi)
        std::snprintf(out, sizeof out, "%d", value);
    else
        std::snprintf(out, sizeof out, "%.1f", value * 0.1);
}

void FormatCurrentValue(char (&out)[ValueTextSize], std::int16_t tenths, std::int16_t amperes) {
    // Tenths 99 prints "9.9"; tenths 100 switches to the whole amperes.
    if (tenths > -100 && tenths < 100)
        std::snprintf(out, sizeof out, "%.1f", tenths * 0.1);
    else
        std::snprintf(out, sizeof out, "%d", amperes);
}

void FormatOatValue(char (&out)[ValueTextSize], std::int16_t oat, std::uint8_t unit) {
    // Any unit other than 0 or 1 never shows "---".
    if ((unit == 0 && oat > 150) || (unit == 1 && oat > 300))
        std::snprintf(out, sizeof out, "---");
    else
        std::snprintf(out, sizeof out, "%d", oat);
}
