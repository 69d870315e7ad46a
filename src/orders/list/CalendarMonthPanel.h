#pragma once

#include "orders/list/MonthGrid.h"

#include <QWidget>

class MonthGridView;
class QLabel;

// The month of the calendar: a title between two chevrons over the grid of days.
class CalendarMonthPanel : public QWidget {
    Q_OBJECT
public:
    explicit CalendarMonthPanel(QWidget* parent);

    void showMonth(const MonthGrid& grid, const QDate& selectedDay, const QDate& today);
    // Room for five rows of cells a seventh of the width wide, at least the smaller of the limit and
    // 170, at most the limit (a share of the window's height).
    void fitGrid(int width, int heightLimit);

signals:
    void previousMonthRequested();
    void nextMonthRequested();
    void dayTapped(const QDate& day);

private:
    QLabel* title_;
    MonthGridView* grid_;
};
