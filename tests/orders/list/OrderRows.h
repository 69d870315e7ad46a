#pragma once

#include "data/sql/SharedRows.h"
#include "data/tables/OrdersTable.h"

#include <QDate>
#include <QDateTime>

#include <cstddef>
#include <vector>

// An order row as the repository delivers it, with the fields the list rules read.
inline OrderSummary orderDue(std::int64_t id, const QDate& due,
                      const QString& status = QStringLiteral("not started"), double balance = 0,
                      const QTime& time = QTime(12, 0)) {
    OrderSummary order;
    order.id = id;
    order.customerId = 1;
    order.profileId = 1;
    order.garmentType = QStringLiteral("Baju Kurung");
    order.dueDate = QDateTime(due, time);
    order.status = status;
    order.balance = balance;
    return order;
}

// The rows as a live query delivers them.
inline SharedRows<OrderSummary> sharedOrders(const std::vector<OrderSummary>& orders) {
    SharedRowsBuilder<OrderSummary> rows(orders.size());
    for (const OrderSummary& order : orders) {
        rows.next() = order;
    }
    return rows.finish();
}

// The ids of the orders at the positions, in that order.
inline std::vector<std::int64_t> idsAt(const SharedRows<OrderSummary>& orders,
                                       const std::vector<std::size_t>& positions) {
    std::vector<std::int64_t> ids;
    for (std::size_t position : positions) {
        ids.push_back(orders[position].id);
    }
    return ids;
}
