#include "orders/list/OrderListCounts.h"

OrderListCounts countOrders(const std::vector<OrderListFacts>& orders, const QDate& today) {
    OrderListCounts counts;
    for (const OrderListFacts& order : orders) {
        if (order.active) {
            ++counts.active;
            counts.overdue += order.dueDay < today ? 1 : 0;
        } else if (order.completed) {
            ++counts.pickedUp;
        }
    }
    return counts;
}
