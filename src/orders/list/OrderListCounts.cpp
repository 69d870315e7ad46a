#include "orders/list/OrderListCounts.h"

#include "data/OrderStatus.h"
#include "data/sql/SharedRows.h"
#include "orders/list/OrderRangeFilter.h"

OrderListCounts countOrders(const SharedRows<Order>& orders, const QDate& today) {
    OrderListCounts counts;
    for (const Order& order : orders) {
        if (isActiveOrder(order)) {
            ++counts.active;
            counts.overdue += dueDayOf(order) < today ? 1 : 0;
        } else if (isCompletedOrder(order)) {
            ++counts.pickedUp;
        }
    }
    return counts;
}
