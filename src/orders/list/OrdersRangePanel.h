#pragma once

#include "orders/list/OrdersRange.h"

#include <QCoroTask>
#include <QWidget>

#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

// The date window of an order list: the range chips, the description of the range in force and, for
// a picked range, its first and last day. A window chip chooses its window; "Date range" picks the
// days in a dialog that opens on the last range picked, and cancelling it keeps the choice before.
// Starts on the next 7 days and, for the picker, today to today. The chips take two rows when one is
// too narrow for them.
class OrdersRangePanel : public QWidget {
    Q_OBJECT
public:
    explicit OrdersRangePanel(QWidget* parent);

    OrdersRange range() const { return range_; }
    const DateRange& dateRange() const { return dateRange_; }
    // Chooses without asking, as the calendar does for a day tapped; no signal.
    void choose(OrdersRange range, const DateRange& dateRange);

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The user chose a window or confirmed a picked range.
    void rangeChanged();

private:
    void tap(OrdersRange range);
    QCoro::Task<> pickRange();
    void showRange();
    void placeChips();

    OrdersRange range_ = OrdersRange::next7Days;
    DateRange dateRange_;

    QGridLayout* chipGrid_;
    int chipColumns_ = 0;
    std::vector<QPushButton*> chips_;
    QLabel* description_;
    QLabel* caption_;
};
