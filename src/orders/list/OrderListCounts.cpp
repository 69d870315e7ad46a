#include "orders/list/OrderListCounts.h"

void OrderListCounts::add(const OrderListFacts& order, const QDate& today, int times) {
    if (order.active) {
        active += times;
        overdue += order.dueDay < today ? times : 0;
    } else if (order.completed) {
        pickedUp += times;
    }
}

OrderListCounts countOrders(const std::vector<OrderListFacts>& orders, const QDate& today) {
    OrderListCounts counts;
    for (const OrderListFacts& order : orders) {
        counts.add(order, today);
    }
    return counts;
}
