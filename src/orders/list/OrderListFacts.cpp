#include "orders/list/OrderListFacts.h"

#include "data/OrderStatus.h"
#include "data/schema/LocalTimeCache.h"

namespace {

OrderListFacts listFactsOf(const QDateTime& dueDate, const QString& status) {
    const bool active = isActiveStatus(status);
    // Active work is never picked up: most orders of a shop skip the second look at their status.
    return {.dueDay = LocalTimeCache::current().localDate(dueDate),
            .dueTime = dueDate.toMSecsSinceEpoch(),
            .active = active,
            .completed = !active && normalizeOrderStatus(status) == QLatin1String("Picked up")};
}

template <class Row>
std::vector<OrderListFacts> listFactsOfEach(const SharedRows<Row>& orders) {
    std::vector<OrderListFacts> facts;
    facts.reserve(orders.size());
    for (const Row& order : orders) {
        facts.push_back(listFactsOf(order.dueDate, order.status));
    }
    return facts;
}

}  // namespace

OrderListFacts orderListFactsOf(const OrderSummary& order) {
    return listFactsOf(order.dueDate, order.status);
}

std::vector<OrderListFacts> orderListFactsOf(const SharedRows<OrderSummary>& orders) {
    return listFactsOfEach(orders);
}

std::vector<OrderListFacts> orderListFactsOf(const SharedRows<OrderDue>& orders) {
    return listFactsOfEach(orders);
}

const std::vector<OrderListFacts>& orderListFactsOf(RowFactsCache<OrderSummary, OrderListFacts>& cache,
                                                    const SharedRows<OrderSummary>& orders,
                                                    const RowChanges& changes) {
    // Days worked out in another zone are days no more.
    return cache.factsOf(
        orders, changes, [](const OrderSummary& order) { return orderListFactsOf(order); },
        LocalTimeCache::current().zoneGeneration());
}
