/*
 * Lays out the two bar gauge faces around DrawHBarGauge and DrawVBarGauge. Each face classifies
 * the value, copies the parameters into the shared GaugeParams and paints the bar. It then draws
 * the value, unit, label and, when the link is lost, a cross.
 */
#include "display/gauges/bar_gauge_face.h"

#include "display/draw.h"
#include "display/text.h"

namespace {

void DrawLabelOrUnit(std::uint16_t x, std::uint16_t y, const char* text, std::uint8_t align) {
    DrawString(x, y, text, 8, align, ColourSilver);
}

}  // namespace

void DrawHorizontalBarGauge(const TGaugeParams& params, const BarGaugeTexts& texts,
                            const HorizontalBarLayout& layout, bool linkLost) {
    // Classified before the copy into GaugeParams because the painter clamps the limits there in
    // place; the state follows the caller's limits.
    const ValueState state = BarValueState(params);
    GaugeParams = params;
    DrawHBarGauge();

    const std::uint16_t x = params.x;
    const std::uint16_t y = params.y;
    const std::uint16_t end = Shift(x, params.w);
    const auto drawLabel = [&] { DrawLabelOrUnit(x, Shift(y, -20), texts.label, AlignLeft); };

    if (layout.labelOrder == LabelOrder::BeforeValue) drawLabel();
    // Only a caution value uses the layout's box bottom; alarm and normal values keep it 6 rows
    // above the bar.
    const std::uint8_t boxRise = state == ValueState::Caution ? layout.cautionBoxRise : 6;
    DrawGaugeValue(Shift(end, -layout.valueInset), Shift(y, -22), texts.value, 9, AlignRight, state,
                   {2, 0, Shift(y, -21), Shift(y, -boxRise)});
    if (layout.labelOrder == LabelOrder::BeforeUnit) drawLabel();
    DrawLabelOrUnit(Shift(end, layout.unitOutset), Shift(y, -20), texts.unit, AlignRight);
    if (layout.labelOrder == LabelOrder::AfterUnit) drawLabel();

    if (linkLost) DrawLostLinkCross(x, Shift(y, -20), end, Shift(y, params.h));
}

void DrawVerticalBarGauge(const TGaugeParams& params, const BarGaugeTexts& texts, bool linkLost) {
    const ValueState state = BarValueState(params);
    GaugeParams = params;
    DrawVBarGauge();

    const std::uint16_t x = params.x;
    const std::uint16_t y = params.y;
    // Read after the painter runs, so the value text follows the pointer at the value as clamped
    // into the scale.
    const std::uint16_t pointer = BarPointerY;
    DrawGaugeValue(Shift(x, params.w + 10), Shift(pointer, -7), texts.value, 9, AlignLeft, state,
                   {2, 0, Shift(pointer, -6), Shift(pointer, 9)});
    DrawLabelOrUnit(Shift(x, -5), y, texts.unit, AlignRight);
    DrawLabelOrUnit(Shift(x, params.w / 2 + 3), Shift(y, params.h + 8), texts.label, AlignCentre);

    if (linkLost) DrawLostLinkCross(Shift(x, -10), y, Shift(x, params.w + 10), Shift(y, params.h + 15));
}
