#include "orders/list/OrderListFacts.h"

#include "data/OrderStatus.h"
#include "data/schema/LocalTimeCache.h"
#include "orders/list/OrderRangeFilter.h"

OrderListFacts orderListFactsOf(const Order& order) {
    return {.dueDay = dueDayOf(order),
            .dueTime = order.dueDate.toMSecsSinceEpoch(),
            .active = isActiveOrder(order),
            .completed = isCompletedOrder(order)};
}

std::vector<OrderListFacts> orderListFactsOf(const SharedRows<Order>& orders) {
    std::vector<OrderListFacts> facts;
    facts.reserve(orders.size());
    for (const Order& order : orders) {
        facts.push_back(orderListFactsOf(order));
    }
    return facts;
}

const std::vector<OrderListFacts>& orderListFactsOf(RowFactsCache<Order, OrderListFacts>& cache,
                                                    const SharedRows<Order>& orders,
                                                    const RowChanges& changes) {
    // Days worked out in another zone are days no more.
    return cache.factsOf(orders, changes, [](const Order& order) { return orderListFactsOf(order); }, LocalTimeCache::current().zoneGeneration());
}
