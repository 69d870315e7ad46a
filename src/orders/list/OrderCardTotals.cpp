#include "orders/list/OrderCardTotals.h"

#include <algorithm>

OrderTotals orderCardTotals(const Order& order, OrderItemRefs items) {
    OrderTotals totals;
    if (items.empty()) {
        totals.total = order.totalPrice.value_or(0);
    } else {
        for (const OrderItem* item : items) {
            totals.total += item->lineTotal;
        }
        totals.total += std::max(order.postageFee, 0.0);
    }
    totals.balance = std::max(totals.total - std::max(order.deposit, 0.0), 0.0);
    return totals;
}
