#include "display/gauges/bar_gauge_face.h"

#include "display/draw.h"
#include "display/text.h"

namespace {

std::uint16_t Move(std::uint16_t origin, int delta) { return static_cast<std::uint16_t>(origin + delta); }

void DrawLabelOrUnit(std::uint16_t x, std::uint16_t y, const char* text, std::uint8_t align) {
    DrawString(x, y, text, 8, align, ColourSilver);
}

}  // namespace

void DrawHorizontalBarGauge(const TGaugeParams& params, const BarGaugeTexts& texts,
                            const HorizontalBarLayout& layout, bool linkLost) {
    const ValueState state = BarValueState(params);
    GaugeParams = params;
    DrawHBarGauge();

    const std::uint16_t x = params.x;
    const std::uint16_t y = params.y;
    const std::uint16_t end = Move(x, params.w);
    const auto drawLabel = [&] { DrawLabelOrUnit(x, Move(y, -20), texts.label, AlignLeft); };

    if (layout.labelOrder == LabelOrder::BeforeValue) drawLabel();
    const std::uint8_t boxRise = state == ValueState::Caution ? layout.cautionBoxRise : 6;
    DrawGaugeValue(Move(end, -layout.valueInset), Move(y, -22), texts.value, 9, AlignRight, state,
                   {2, 0, Move(y, -21), Move(y, -boxRise)});
    if (layout.labelOrder == LabelOrder::BeforeUnit) drawLabel();
    DrawLabelOrUnit(Move(end, layout.unitOutset), Move(y, -20), texts.unit, AlignRight);
    if (layout.labelOrder == LabelOrder::AfterUnit) drawLabel();

    if (linkLost) DrawLostLinkCross(x, Move(y, -20), end, Move(y, params.h));
}

void DrawVerticalBarGauge(const TGaugeParams& params, const BarGaugeTexts& texts, bool linkLost) {
    const ValueState state = BarValueState(params);
    GaugeParams = params;
    DrawVBarGauge();

    const std::uint16_t x = params.x;
    const std::uint16_t y = params.y;
    const std::uint16_t pointer = BarPointerY;
    DrawGaugeValue(Move(x, params.w + 10), Move(pointer, -7), texts.value, 9, AlignLeft, state,
                   {2, 0, Move(pointer, -6), Move(pointer, 9)});
    DrawLabelOrUnit(Move(x, -5), y, texts.unit, AlignRight);
    DrawLabelOrUnit(Move(x, params.w / 2 + 3), Move(y, params.h + 8), texts.label, AlignCentre);

    if (linkLost) DrawLostLinkCross(Move(x, -10), y, Move(x, params.w + 10), Move(y, params.h + 15));
}
