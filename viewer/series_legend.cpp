/*
 * Lays the legend out as a grid of equal cells, one per series in the order given, and paints each
 * cell as a check box, a short line in the series' pen and its name. LayOut must run before
 * painting or hit testing, because it sets the cell width, column count and width that EntryRect,
 * boundingRect and EntryAt all read; until then one column one unit wide is assumed. The legend
 * repaints itself whenever a series is shown, hidden or renamed.
 */
#include "viewer/series_legend.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace vistrel {
namespace {

constexpr qreal kRowHeight = 16;
constexpr qreal kBoxSize = 12;
constexpr qreal kSampleLength = 12;
constexpr qreal kGap = 3;
constexpr int kFontPixels = 11;
// Opacity of a hidden series' sample line and name.
constexpr qreal kHiddenAlpha = 0.35;

QFont LegendFont() {
    QFont font = QApplication::font();
    font.setPixelSize(kFontPixels);
    return font;
}

}  // namespace

TSeriesLegend::TSeriesLegend(std::vector<QLineSeries*> series, QGraphicsItem* parent)
    : QGraphicsObject(parent), series_(std::move(series)) {
    for (QLineSeries* one : series_) {
        connect(one, &QLineSeries::visibleChanged, this, [this] { update(); });
        connect(one, &QLineSeries::nameChanged, this, [this] { update(); });
    }
}

qreal TSeriesLegend::LayOut(qreal width) {
    // The scene must be told before the bounding rectangle changes, which the new width and rows
    // may do.
    prepareGeometryChange();
    const QFontMetricsF metrics(LegendFont());
    qreal widest = 0;
    for (const QLineSeries* one : series_) widest = std::max(widest, metrics.horizontalAdvance(one->name()));
    // A cell fits the box, the sample and the widest name, with a gap after each and two more at
    // the end; a widest name of 60 gives 12+3+12+3+60+9 = 99.
    cellWidth_ = kBoxSize + kGap + kSampleLength + kGap + widest + 3 * kGap;
    // At least one column, even when `width` is narrower than a cell; a width of 500 gives 5
    // columns of 99.
    columns_ = std::max(1, static_cast<int>(width / cellWidth_));
    width_ = width;
    // Rows round up: 38 series in 5 columns take 8 rows, 128 high.
    const auto rows = (series_.size() + columns_ - 1) / static_cast<std::size_t>(columns_);
    return static_cast<qreal>(rows) * kRowHeight;
}

QRectF TSeriesLegend::EntryRect(std::size_t index) const {
    // Entries fill a row left to right before starting the next.
    const auto column = static_cast<qreal>(index % static_cast<std::size_t>(columns_));
    const auto row = static_cast<qreal>(index / static_cast<std::size_t>(columns_));
    return QRectF(column * cellWidth_, row * kRowHeight, cellWidth_, kRowHeight);
}

QRectF TSeriesLegend::boundingRect() const {
    return QRectF(0, 0, width_, series_.empty() ? 0 : EntryRect(series_.size() - 1).bottom());
}

void TSeriesLegend::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget) {
    painter->setFont(LegendFont());
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const QLineSeries* one = series_[i];
        const QRectF cell = EntryRect(i);
        const bool shown = one->isVisible();

        QStyleOptionButton box;
        box.rect = QRectF(cell.left(), cell.center().y() - kBoxSize / 2, kBoxSize, kBoxSize).toRect();
        box.state = QStyle::State_Enabled | (shown ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);

        painter->setOpacity(shown ? 1.0 : kHiddenAlpha);
        QPen sample = one->pen();
        sample.setWidthF(3);
        painter->setPen(sample);
        const qreal sample_left = cell.left() + kBoxSize + kGap;
        painter->drawLine(QPointF(sample_left, cell.center().y()),
                          QPointF(sample_left + kSampleLength, cell.center().y()));
        painter->setPen(QApplication::palette().color(QPalette::WindowText));
        // The name takes the rest of the cell to the right of the sample.
        const QRectF text(sample_left + kSampleLength + kGap, cell.top(),
                          cell.right() - sample_left - kSampleLength - kGap, cell.height());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, one->name());
        // Restored so the next cell's check box is drawn at full strength.
        painter->setOpacity(1.0);
    }
}

std::optional<std::size_t> TSeriesLegend::EntryAt(QPointF inScene) const {
    // Places in the last row past its last entry, or right of the last column, match no entry.
    const QPointF at = mapFromScene(inScene);
    for (std::size_t i = 0; i < series_.size(); ++i) {
        if (EntryRect(i).contains(at)) return i;
    }
    return std::nullopt;
}

}  // namespace vistrel
