#include "orders/list/OrderListFacts.h"

#include "data/OrderStatus.h"
#include "data/schema/LocalTimeCache.h"
#include "orders/list/OrderRangeFilter.h"

namespace {

OrderListFacts listFactsOf(const Order& order) {
    return {.dueDay = dueDayOf(order),
            .dueTime = order.dueDate.toMSecsSinceEpoch(),
            .active = isActiveOrder(order),
            .completed = isCompletedOrder(order)};
}

}  // namespace

std::vector<OrderListFacts> orderListFactsOf(const SharedRows<Order>& orders) {
    std::vector<OrderListFacts> facts;
    facts.reserve(orders.size());
    for (const Order& order : orders) {
        facts.push_back(listFactsOf(order));
    }
    return facts;
}

const std::vector<OrderListFacts>& orderListFactsOf(RowFactsCache<Order, OrderListFacts>& cache,
                                                    const SharedRows<Order>& orders) {
    // Days worked out in another zone are days no more.
    return cache.factsOf(orders, listFactsOf, LocalTimeCache::current().zoneGeneration());
}
