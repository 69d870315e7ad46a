/*
 * Paints a fixed-height bar chart and turns clicks into column indexes. setBars replaces the data
 * and schedules a repaint; painting and hit-testing both divide the current width by the number of
 * values, so a click matches the column seen on screen at any widget width.
 */
#include "app/dashboard/BarChart.h"

#include "app/dashboard/DashboardColors.h"
#include "ui/theme/AppTheme.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double barRadius = 6;
constexpr int labelGap = 6;
constexpr int columnPadding = 3;

}  // namespace

BarChart::BarChart(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    setFixedHeight(chartHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BarChart::setBars(std::vector<double> values, QStringList labels, std::optional<int> selected) {
    values_ = std::move(values);
    labels_ = std::move(labels);
    selected_ = selected;
    update();
}

std::vector<double> BarChart::heightFactors() const {
    double max = 0;
    for (double value : values_) {
        max = std::max(max, value);
    }
    std::vector<double> factors;
    for (double value : values_) {
        factors.push_back(max > 0 && value > 0 ? std::max(value / max, minimumFactor) : minimumFactor);
    }
    return factors;
}

std::optional<int> BarChart::columnAt(const QPoint& point) const {
    if (values_.empty() || !rect().contains(point)) {
        return std::nullopt;
    }
    const double columnWidth = double(width()) / double(values_.size());
    // With 12 values on a width of 120 a column is 10 wide, so x = 119 gives 11. The upper bound
    // guards against rounding at the right edge yielding an index past the last value.
    return std::min(int(values_.size()) - 1, int(point.x() / columnWidth));
}

QFont BarChart::labelFont() const {
    QFont font = this->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

void BarChart::paintEvent(QPaintEvent*) {
    if (values_.empty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = labelFont();
    painter.setFont(font);
    const int labelHeight = QFontMetrics(font).height();
    // Bars stand on the line y = barArea and grow upwards. A label height of 14 leaves 140 - 6 -
    // 14 = 120 for the bars, so the smallest one is 3.6 high.
    const double barArea = chartHeight - labelGap - labelHeight;
    const double columnWidth = double(width()) / double(values_.size());
    const std::vector<double> factors = heightFactors();
    const ThemeColors& theme = AppTheme::current();
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const bool isSelected = selected_ && *selected_ == int(i);
        const double x = double(i) * columnWidth;
        const double barHeight = barArea * factors[i];
        painter.setPen(Qt::NoPen);
        painter.setBrush(isSelected ? DashboardColors::highlight() : theme.primary);
        painter.drawRoundedRect(QRectF(x + columnPadding, barArea - barHeight, columnWidth - 2 * columnPadding, barHeight),
                                barRadius, barRadius);
        painter.setPen(isSelected ? DashboardColors::highlight() : theme.onSurface);
        // There may be fewer labels than values; the remaining bars get an empty label instead of
        // a read past the list.
        const QString label = i < std::size_t(labels_.size()) ? labels_[qsizetype(i)] : QString();
        painter.drawText(QRectF(x, barArea + labelGap, columnWidth, labelHeight), Qt::AlignCenter, label);
    }
}

void BarChart::mouseReleaseEvent(QMouseEvent* event) {
    // Without a tap action, or for another button, the base class handles the event, which lets it
    // pass on to the parent widget.
    if (!tapAction_ || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (const std::optional<int> column = columnAt(event->position().toPoint())) {
        tapAction_(*column);
    }
}
