#pragma once
// The chart's view with the mouse handling of the viewer: a left drag from top left to bottom
// right zooms into the dragged rectangle, the reverse drag undoes every zoom, a right drag scrolls,
// and every mouse move is reported for the value readout. A press that an item of the chart takes
// (a legend entry) is left to that item.
#include <QChartView>
#include <QPoint>

class QRubberBand;

namespace vistrel {

class TChartView : public QChartView {
    Q_OBJECT
public:
    explicit TChartView(QChart* chart, QWidget* parent = nullptr);

signals:
    // Mouse position in the view's pixels.
    void mouseMoved(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRubberBand* zoomBand_;
    QPoint zoomStart_;
    bool zooming_ = false;
    QPoint scrollLast_;
    bool scrolling_ = false;
    bool sceneHasMouse_ = false;  // an item of the chart (the legend) took the press
};

}  // namespace vistrel
