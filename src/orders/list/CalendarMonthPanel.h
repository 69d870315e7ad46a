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
    // The most the grid may take: a share of the window's height.
    void setHeightLimit(int limit);

signals:
    void previousMonthRequested();
    void nextMonthRequested();
    void dayTapped(const QDate& day);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitGrid();

    QLabel* title_;
    MonthGridView* grid_;
    int heightLimit_ = 360;
};
