/*
 * Gathers an order's stored amounts and its items' line totals, and leaves the arithmetic to
 * computeOrderTotals.
 */
#include "orders/list/OrderCardTotals.h"

OrderTotals orderCardTotals(const OrderSummary& order, OrderItemRefs items) {
    OrderAmounts amounts = storedOrderAmounts(order);
    for (const OrderItemSummary* item : items) {
        amounts.lineTotals.push_back(item->lineTotal);
    }
    return computeOrderTotals(amounts);
}
