#pragma once

#include "orders/list/MonthGrid.h"

#include <QWidget>

class MonthGridView;
class QLabel;
class QScrollArea;

// The month of the calendar: a title between two chevrons over the grid of days. The days are square
// cells of one size whatever the month's rows; a month taller than the room scrolls inside the grid.
class CalendarMonthPanel : public QWidget {
    Q_OBJECT
public:
    explicit CalendarMonthPanel(QWidget* parent);

    void showMonth(const MonthGrid& grid, const QDate& selectedDay, const QDate& today);
    // The grid shows five rows of cells a seventh of the width wide, in a height of at least the smaller
    // of the limit and 170, at most the limit (a share of the window's height); cells shrink to fit five
    // rows in that height, but never below a readable size.
    void fitGrid(int width, int heightLimit);

signals:
    void previousMonthRequested();
    void nextMonthRequested();
    void dayTapped(const QDate& day);

private:
    void sizeGrid();

    QLabel* title_;
    MonthGridView* grid_;
    QScrollArea* gridArea_;
    int width_ = 0;
    int heightLimit_ = 0;
};
