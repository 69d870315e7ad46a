#pragma once

#include "data/tables/OrdersTable.h"

#include <QDate>

template <class Row>
class SharedRows;

// The three figures above the orders list, always over every order, never over a filtered list.
struct OrderListCounts {
    int active = 0;
    int pickedUp = 0;
    int overdue = 0;

    bool operator==(const OrderListCounts&) const = default;
};

OrderListCounts countOrders(const SharedRows<Order>& orders, const QDate& today);
