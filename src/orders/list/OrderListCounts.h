#pragma once

#include "orders/list/OrderListFacts.h"

#include <QDate>

#include <vector>

// The three figures above the orders list, always over every order, never over a filtered list.
struct OrderListCounts {
    int active = 0;
    int pickedUp = 0;
    int overdue = 0;

    // Counts the order in, or out again with -1; todayStarts is dayStartTime of today.
    void add(const OrderListFacts& order, qint64 todayStarts, int times = 1);
    bool operator==(const OrderListCounts&) const = default;
};

OrderListCounts countOrders(const FactsList<OrderListFacts>& orders, const QDate& today);
