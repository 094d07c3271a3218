#pragma once
// The chart's view with the mouse handling of the viewer: a left drag from top left to bottom
// right zooms into the dragged rectangle, the reverse drag undoes every zoom, a right drag scrolls,
// and every mouse move is reported for the value readout. The view keeps every press to itself,
// wherever it lands: the chart's series lines are selectable items that would take a left press,
// and the drag would be lost. A left press that the click handler takes (a legend entry) is a
// click, not a drag. The second press of a double click is a press like any other.
#include <functional>

#include <QChartView>
#include <QPoint>
#include <QPointF>

class QRubberBand;

namespace vistrel {

class TChartView : public QChartView {
    Q_OBJECT
public:
    explicit TChartView(QChart* chart, QWidget* parent = nullptr);

    // Offered every left press first, at its place in the scene; returns whether it took it.
    void SetLeftClickHandler(std::function<bool(QPointF inScene)> handler);

signals:
    // Mouse position in the view's pixels.
    void mouseMoved(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<bool(QPointF inScene)> leftClick_;
    QRubberBand* zoomBand_;
    QPoint zoomStart_;
    bool zooming_ = false;
    QPoint scrollLast_;
    bool scrolling_ = false;
};

}  // namespace vistrel
