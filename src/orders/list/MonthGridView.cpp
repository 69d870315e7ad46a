/*
 * Paints a month of due days and turns clicks and keys into tapped days. showMonth stores the
 * grid, the selected day and today, and asks for a repaint; painting, hit testing and keys then
 * work from that state through the same cell geometry. The view doesn't move its own selection: it
 * emits dayTapped, and the highlight changes once showMonth is called with the new day. The
 * geometry is worked out from the current size at each use, so a resize needs no bookkeeping.
 */
#include "orders/list/MonthGridView.h"

#include "ui/theme/AppTheme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor lightCell(0xFC, 0xF9, 0xF2);

}  // namespace

MonthGridView::MonthGridView(QStringList weekdayNames, QWidget* parent)
    : QWidget(parent), weekdayNames_(std::move(weekdayNames)) {
    setObjectName(QStringLiteral("monthGrid"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MonthGridView::showMonth(const MonthGrid& grid, const QDate& selectedDay, const QDate& today) {
    grid_ = grid;
    selectedDay_ = selectedDay;
    today_ = today;
    update();
}

int MonthGridView::headerHeight() const {
    return fontMetrics().height() + 8;
}

// The smaller of what the width and the height allow. With 700 by 540 pixels, a 20 pixel header
// and 5 rows it is min(100, 104) = 100. The inner maximum covers the empty grid before the first
// showMonth, which has 0 rows; the outer one keeps the size positive in a tiny widget, as the
// click handler divides by it.
double MonthGridView::cellSize() const {
    return std::max(1.0,
                    std::min(width() / 7.0, double(height() - headerHeight()) / std::max(1, rowCount())));
}

// Centres the seven columns: cells of 80 in a width of 700 start at (700 - 560) / 2 = 70.
QPointF MonthGridView::origin() const {
    return {(width() - 7 * cellSize()) / 2, double(headerHeight())};
}

// Cells count row by row, empty leading ones included: cell 9 is column 2 of row 1.
QRectF MonthGridView::cellArea(int cell) const {
    const double size = cellSize();
    return {origin().x() + (cell % 7) * size, origin().y() + (cell / 7) * size, size, size};
}

QRect MonthGridView::cellRect(const QDate& day) const {
    if (!day.isValid() || day.year() != grid_.firstDay.year() || day.month() != grid_.firstDay.month()) {
        return {};
    }
    // Turns a day into its cell: with 5 empty cells in front, day 1 is cell 5.
    return cellArea(grid_.leadingEmptyCells + day.day() - 1).toRect();
}

void MonthGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(AppTheme::current().onSurfaceVariant);
    for (int column = 0; column < 7 && column < weekdayNames_.size(); ++column) {
        // The first seven cells lend the names their x and width, so names and columns stay in
        // line.
        const QRectF area = cellArea(column);
        painter.drawText(QRectF(area.x(), 0, area.width(), headerHeight()), Qt::AlignCenter,
                         weekdayNames_[column]);
    }
    for (int cell = grid_.leadingEmptyCells; cell < grid_.cellCount(); ++cell) {
        // The inset of 2 on each side leaves a gap of 4 between neighbours. It is for painting
        // alone; a click in the gap still belongs to a cell.
        paintDay(painter, grid_.dayAt(cell), cellArea(cell).adjusted(2, 2, -2, -2));
    }
}

void MonthGridView::paintDay(QPainter& painter, const QDate& day, const QRectF& cell) const {
    const ThemeColors& theme = AppTheme::current();
    QPainterPath shape;
    shape.addRoundedRect(cell, 6, 6);
    const bool selected = day == selectedDay_;
    if (selected) {
        painter.fillPath(shape, theme.primaryContainer);
    } else if (!theme.dark) {
        // In the dark theme an unselected day gets no fill.
        painter.fillPath(shape, lightCell);
    }
    if (day == today_) {
        painter.setPen(QPen(theme.primary, 1.5));
        painter.drawPath(shape);
    }
    if (selected && hasFocus()) {
        painter.setPen(QPen(theme.onSurface, 1, Qt::DotLine));
        painter.drawRoundedRect(cell.adjusted(3, 3, -3, -3), 4, 4);
    }

    const MonthGrid::Day& mark = grid_.markOf(day);
    // The badge of a day painted earlier leaves its small font on the painter, so the font is set
    // again for each day.
    painter.setFont(font());
    painter.setPen(selected ? theme.onPrimaryContainer : theme.onSurface);
    if (mark.dueCount == 0) {
        painter.drawText(cell, Qt::AlignCenter, QString::number(day.day()));
        return;
    }
    // The number just above the middle, the badge just below it.
    const double middle = cell.center().y();
    painter.drawText(QRectF(cell.left(), cell.top(), cell.width(), middle - cell.top() + 2),
                     Qt::AlignHCenter | Qt::AlignBottom, QString::number(day.day()));
    QFont badgeFont = font();
    badgeFont.setPixelSize(10);
    const QString count = QString::number(mark.dueCount);
    const QFontMetricsF metrics(badgeFont);
    const double badgeHeight = metrics.height() + 2;
    // Never narrower than tall: at a height of 14, a digit 6 wide gives 14, and a count 12 wide
    // gives 20.
    const double badgeWidth = std::max(badgeHeight, metrics.horizontalAdvance(count) + 8);
    const QRectF badge(cell.center().x() - badgeWidth / 2, middle + 3, badgeWidth, badgeHeight);
    QPainterPath badgeShape;
    badgeShape.addRoundedRect(badge, 8, 8);
    painter.fillPath(badgeShape, mark.overdue ? theme.overdue : theme.primary);
    painter.setFont(badgeFont);
    // Both fills are dark in the light theme and bright in the dark one.
    painter.setPen(theme.dark ? theme.background : QColor(Qt::white));
    painter.drawText(badge, Qt::AlignCenter, count);
}

void MonthGridView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPointF at = event->position() - origin();
    const double size = cellSize();
    // A column past the seventh has to stop here, or the sum below would take it for a cell of the
    // next row. Clicks on empty leading cells or under the last row get through and end as an
    // invalid day.
    if (at.x() < 0 || at.y() < 0 || at.x() >= 7 * size) {
        return;
    }
    const QDate day = grid_.dayAt(int(at.y() / size) * 7 + int(at.x() / size));
    if (day.isValid()) {
        emit dayTapped(day);
    }
}

void MonthGridView::keyPressEvent(QKeyEvent* event) {
    static const QHash<int, int> steps{
        {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -7}, {Qt::Key_Down, 7}};
    // With the selected day in another month the keys start from day 1, so Right taps day 2 and
    // Enter taps day 1.
    const QDate from = cellRect(selectedDay_).isEmpty() ? grid_.firstDay : selectedDay_;
    if (steps.contains(event->key())) {
        const QDate to = from.addDays(steps.value(event->key()));
        // An arrow doesn't leave the month: Down from 28 March would be 4 April, which has no
        // cell, so nothing is tapped.
        if (!cellRect(to).isEmpty()) {
            emit dayTapped(to);
        }
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
               event->key() == Qt::Key_Space) {
        emit dayTapped(from);
    } else {
        QWidget::keyPressEvent(event);
    }
}
