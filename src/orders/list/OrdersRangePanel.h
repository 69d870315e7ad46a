#pragma once

#include "orders/list/OrdersRange.h"

#include <QWidget>

#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

// The range chips of an order list with the description of the range in force and, for a picked
// range, its first and last day. The chips take two rows when one is too narrow for them. It only
// shows the state it is given; a tap asks for a range.
class OrdersRangePanel : public QWidget {
    Q_OBJECT
public:
    explicit OrdersRangePanel(QWidget* parent);

    void showRange(OrdersRange range, const std::optional<DateRange>& dateRange);

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // Also for the chip already selected: a second tap on "Date range" picks a range again.
    void rangeTapped(OrdersRange range);

private:
    void placeChips();

    QGridLayout* chipGrid_;
    int chipColumns_ = 0;
    std::vector<QPushButton*> chips_;
    QLabel* description_;
    QLabel* caption_;
};
