#include "simulator/input_controls.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// A slider held down on an arrow or in its groove steps on by itself until the button comes up. A
// modal dialog that opens meanwhile takes the release, which then never reaches the slider, and it
// would step on for good. So at each repeated step it makes sure that a button is still down and that
// no modal window blocks its own; otherwise it lets go as the release would have, taking no step.
class InputSlider final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void timerEvent(QTimerEvent* event) override {
        if (repeatAction() != SliderNoAction && !StillHeld()) {
            LetGo();
            return;
        }
        QScrollBar::timerEvent(event);
    }

private:
    bool StillHeld() const {
        const QWidget* modal = QApplication::activeModalWidget();
        return QGuiApplication::mouseButtons() != Qt::NoButton && (modal == nullptr || modal == window());
    }
    void LetGo() {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        mouseReleaseEvent(&release);
    }
};

}  // namespace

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
    auto* slider = new InputSlider(Qt::Horizontal, parent);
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
