#pragma once

#include "orders/list/OrdersRange.h"

#include <QCoroTask>
#include <QDialog>

#include <optional>

class RangeCalendar;
class QLabel;
class QPushButton;

// Picks a start and an end day on one month calendar: the first click (or Enter) sets the start, the
// second the end; a day before the start makes the two swap. Once both are chosen, Enter on the day
// last chosen confirms the range. Days from 2000-01-01 to 2100-01-01.
class OrdersDateRangePicker : public QDialog {
    Q_OBJECT
public:
    OrdersDateRangePicker(const DateRange& initial, QWidget* parent);

    // Complete once both ends are chosen.
    std::optional<DateRange> range() const;

    // The confirmed range, none when cancelled.
    static QCoro::Task<std::optional<DateRange>> pick(QWidget* host, const DateRange& initial);

private:
    void choose(const QDate& day);
    void chooseOrConfirm(const QDate& day);
    void showRange();

    RangeCalendar* calendar_;
    QLabel* summary_;
    QPushButton* ok_;
    QDate start_;
    QDate end_;
    QDate lastChosen_;
};
