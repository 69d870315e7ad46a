/*
 * Turns order facts into the three figures, taking today's start once per pass.
 */
#include "orders/list/OrderListCounts.h"

#include "orders/list/OrderRangeFilter.h"

void OrderListCounts::add(const OrderListFacts& order, qint64 todayStarts, int times) {
    if (order.active) {
        active += times;
        // Due exactly at today's start is not overdue; a millisecond earlier is.
        overdue += order.dueTime < todayStarts ? times : 0;
    } else if (order.completed) {
        pickedUp += times;
    }
}

OrderListCounts countOrders(const FactsList<OrderListFacts>& orders, const QDate& today) {
    const qint64 todayStarts = dayStartTime(today);
    OrderListCounts counts;
    for (const OrderListFacts& order : orders) {
        counts.add(order, todayStarts);
    }
    return counts;
}
