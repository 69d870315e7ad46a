#pragma once

#include "orders/list/MonthGrid.h"

#include <QWidget>

class MonthGridView;
class QLabel;

// The month of the calendar: a title between two chevrons over the grid of days. The days are square
// cells of one size whatever the month's rows, and every week of the month is shown: a grid that scrolls
// on its own in a small window would hide the last weeks behind a second scroll bar.
class CalendarMonthPanel : public QWidget {
    Q_OBJECT
public:
    explicit CalendarMonthPanel(QWidget* parent);

    void showMonth(const MonthGrid& grid, const QDate& selectedDay, const QDate& today);
    // Cells are a seventh of the width wide, shrunk so that five rows fit in a height of at least the
    // smaller of the limit and 170, at most the limit (a share of the window's height), but never below
    // a readable size; a month of six rows is one cell taller.
    void fitGrid(int width, int heightLimit);

signals:
    void previousMonthRequested();
    void nextMonthRequested();
    void dayTapped(const QDate& day);

private:
    void sizeGrid();

    QLabel* title_;
    MonthGridView* grid_;
    int width_ = 0;
    int heightLimit_ = 0;
};
