#include "simulator/input_controls.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

QGroupBox* MakeGroupBox(QWidget* parent, const QString& title, const QRect& place) {
    auto* group = new QGroupBox(title, parent);
    group->setGeometry(place);
    return group;
}

QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& place) {
    auto* caption = new QLabel(text, parent);
    caption->setGeometry(place);
    return caption;
}

QScrollBar* MakeSlider(QWidget* parent, const QString& name, const QString& caption, int x, int y, SliderRange range,
                       SliderRow row, QLabel** valueLabel) {
    if (row.captionWidth > 0) MakeCaption(parent, caption, {x, y, row.captionWidth, SliderRowHeight});
    auto* slider = new QScrollBar(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setGeometry(x + row.captionWidth, y + 3, row.sliderWidth, SliderRowHeight - 6);
    slider->setRange(range.min, range.max);
    // A click beside the thumb moves a tenth of the range; the thumb keeps a size one can grip.
    slider->setPageStep(std::max(1, (range.max - range.min) / 10));
    slider->setValue(range.start);
    if (row.valueWidth > 0 && valueLabel != nullptr) {
        *valueLabel = MakeCaption(parent, QStringLiteral("0"),
                                  {x + row.captionWidth + row.sliderWidth + 6, y, row.valueWidth, SliderRowHeight});
    }
    return slider;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                        bool checked) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setChecked(checked);
    return box;
}
