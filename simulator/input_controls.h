#pragma once
// Building blocks of the tabs of simulated inputs: group boxes, captions, sliders with a value
// label, check boxes. Controls get their name, range and start state here, before any handler is
// connected, so that building the window runs no handler.
#include <QRect>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollBar;
class QWidget;

struct SliderRange {
    int min, max, start;
};

// Widths of a slider row: caption, slider, value label (0: no label).
struct SliderRow {
    int captionWidth, sliderWidth, valueWidth;
};

constexpr int SliderRowHeight = 22;

QGroupBox* MakeGroupBox(QWidget* parent, const QString& title, const QRect& place);
QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& place);

// The caption at (x, y), the horizontal slider right of it and, when the row has a value width, the
// value label right of the slider, returned through `valueLabel`. The label shows "0" until the
// slider is first moved, whatever the slider's start position. A held arrow or groove stops stepping
// once no mouse button is down or a modal window blocks the slider's, though its release never came.
QScrollBar* MakeSlider(QWidget* parent, const QString& name, const QString& caption, int x, int y, SliderRange range,
                       SliderRow row, QLabel** valueLabel = nullptr);

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                        bool checked);
