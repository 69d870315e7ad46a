#pragma once

#include "data/sql/SharedRows.h"
#include "data/tables/OrdersTable.h"

#include <QDate>

#include <cstdint>
#include <vector>

// What the orders list and the calendar read of every order, each time an order is saved: its local
// due day, its due time and what its status says. Kept small, one per order of the shop.
struct OrderListFacts {
    QDate dueDay;
    qint64 dueTime = 0;  // milliseconds since the epoch
    bool active = false;
    bool completed = false;

    bool operator==(const OrderListFacts&) const = default;
};

// The facts of each order, in the orders' order.
std::vector<OrderListFacts> orderListFactsOf(const SharedRows<Order>& orders);

// The facts of the latest orders delivered. A delivery shares every row a write did not touch with the
// one before, at the same address, so only the rows a save wrote are read and worked out again.
class OrderListFactsCache {
public:
    const std::vector<OrderListFacts>& factsOf(const SharedRows<Order>& orders);

private:
    // Held so that a row's address keeps naming that row: no newer row can be made in its place.
    SharedRows<Order> rows_;
    std::vector<OrderListFacts> facts_;
    std::vector<OrderListFacts> spare_;  // the next facts are built here, then the two swap
    std::uint64_t zoneGeneration_ = 0;
};
