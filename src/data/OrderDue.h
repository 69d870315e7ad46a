#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

// When an order is due and what its status says: all that the calendar's month reads of an order.
struct OrderDue {
    std::int64_t id = 0;
    QDateTime dueDate;
    QString status;

    bool operator==(const OrderDue&) const = default;
};
