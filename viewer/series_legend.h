#pragma once
// The chart's legend: a check box with the colour and title of each series, in rows under the
// plot. Each click on an entry with the left button shows or hides its series, the second of a
// double click too (the chart's view hands the clicks over, see EntryAt); a hidden series keeps its
// entry, unchecked and dimmed, so that it can be shown again. Drawn in the chart's scene, so the
// saved bitmap and the printout carry it too.
#include <cstddef>
#include <optional>
#include <vector>

#include <QGraphicsObject>

class QLineSeries;

namespace vistrel {

class TSeriesLegend : public QGraphicsObject {
    Q_OBJECT
public:
    TSeriesLegend(std::vector<QLineSeries*> series, QGraphicsItem* parent);

    // Lays the entries out in rows across `width`; returns the height they take.
    qreal LayOut(qreal width);
    // Where an entry lies, in the legend's coordinates.
    QRectF EntryRect(std::size_t index) const;
    // The entry at a place in the scene, if there is one.
    std::optional<std::size_t> EntryAt(QPointF inScene) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    std::vector<QLineSeries*> series_;
    qreal width_ = 0;
    qreal cellWidth_ = 1;
    int columns_ = 1;
};

}  // namespace vistrel
