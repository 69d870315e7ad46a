#pragma once

#include "orders/list/MonthGrid.h"

#include <QDate>
#include <QStringList>
#include <QWidget>

// One month painted as the weekday names over 7 columns of square cells: each day's number, a badge
// with the orders due that day (in warning colour when some of them are overdue work), the selected day
// filled and today outlined. The cells take the largest size at which every row fits, centred. A click
// on a day taps it; so do the arrow keys (the neighbouring day) and Enter or Space (the selected day).
class MonthGridView : public QWidget {
    Q_OBJECT
public:
    MonthGridView(QStringList weekdayNames, QWidget* parent);

    void showMonth(const MonthGrid& grid, const QDate& selectedDay, const QDate& today);
    const MonthGrid& grid() const { return grid_; }
    const QDate& selectedDay() const { return selectedDay_; }
    // Where the day's cell lies; empty for a day of another month.
    QRect cellRect(const QDate& day) const;
    // The height that shows every row of the month in cells of this size, under the weekday names.
    int heightFor(int cellSize) const { return headerHeight() + rowCount() * cellSize; }

signals:
    void dayTapped(const QDate& day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int rowCount() const { return (grid_.cellCount() + 6) / 7; }
    int headerHeight() const;
    double cellSize() const;
    // The top left corner of the first column's first cell.
    QPointF origin() const;
    QRectF cellArea(int cell) const;
    void paintDay(QPainter& painter, const QDate& day, const QRectF& cell) const;

    QStringList weekdayNames_;
    MonthGrid grid_;
    QDate selectedDay_;
    QDate today_;
};
