#include "viewer/chart_view.h"

#include <QMouseEvent>
#include <QRubberBand>

namespace vistrel {
namespace {

// A smaller drag is taken for a click, not a zoom.
constexpr int kMinimumZoomPixels = 16;

}  // namespace

TChartView::TChartView(QChart* chart, QWidget* parent)
    : QChartView(chart, parent), zoomBand_(new QRubberBand(QRubberBand::Rectangle, viewport())) {
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

void TChartView::SetLeftClickHandler(std::function<bool(QPointF inScene)> handler) {
    leftClick_ = std::move(handler);
}

// Never passed on to the scene (see the class comment).
void TChartView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (leftClick_ && leftClick_(mapToScene(at))) return;
        zooming_ = true;
        zoomStart_ = at;
        zoomBand_->setGeometry(QRect(at, QSize()));
        zoomBand_->show();
    } else if (event->button() == Qt::RightButton) {
        scrolling_ = true;
        scrollLast_ = at;
    }
}

// The window system hands the second press of a double click over as a double click: taken as a
// press, a legend entry toggles again as a check box does, and the plot starts a drag.
void TChartView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TChartView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (zooming_) zoomBand_->setGeometry(QRect(zoomStart_, at).normalized());
    if (scrolling_) {
        // The plot follows the mouse: dragging right brings earlier times into view.
        const QPoint moved = at - scrollLast_;
        chart()->scroll(-moved.x(), moved.y());
        scrollLast_ = at;
    }
    emit mouseMoved(at.x(), at.y());
    event->accept();
}

void TChartView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && zooming_) {
        zooming_ = false;
        zoomBand_->hide();
        const QPoint drag = at - zoomStart_;
        if (drag.x() >= kMinimumZoomPixels && drag.y() >= kMinimumZoomPixels) {
            const QRectF plot = chart()->plotArea();
            const QRectF dragged(mapToScene(zoomStart_), mapToScene(at));
            const QRectF area = chart()->mapFromScene(dragged).boundingRect().intersected(plot);
            if (!area.isEmpty()) chart()->zoomIn(area);
        } else if (drag.x() <= -kMinimumZoomPixels && drag.y() <= -kMinimumZoomPixels) {
            chart()->zoomReset();
        }
    } else if (event->button() == Qt::RightButton) {
        scrolling_ = false;
    }
    event->accept();
}

}  // namespace vistrel
