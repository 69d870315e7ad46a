#include "orders/list/OrderListFacts.h"

#include "data/OrderStatus.h"
#include "data/schema/LocalTimeCache.h"
#include "orders/list/OrderRangeFilter.h"

namespace {

OrderListFacts factsOf(const Order& order) {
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
        facts.push_back(factsOf(order));
    }
    return facts;
}

const std::vector<OrderListFacts>& OrderListFactsCache::factsOf(const SharedRows<Order>& orders) {
    // Days worked out in another zone are days no more.
    const std::uint64_t zoneGeneration = LocalTimeCache::current().zoneGeneration();
    if (zoneGeneration != zoneGeneration_) {
        rows_ = {};
        zoneGeneration_ = zoneGeneration;
    }
    spare_.clear();
    spare_.reserve(orders.size());
    std::size_t old = 0;
    for (const Order& row : orders) {
        // The same row at the same place needs no reading. Past a row that left or joined, both lists
        // come in id order, so the unchanged row is found at its id; in any other order fewer rows are
        // found, never a wrong one, since only the very same row counts.
        if (old < rows_.size() && &rows_[old] != &row) {
            while (old < rows_.size() && rows_[old].id < row.id) {
                ++old;
            }
        }
        if (old < rows_.size() && &rows_[old] == &row) {
            spare_.push_back(facts_[old++]);
        } else {
            spare_.push_back(::factsOf(row));
        }
    }
    std::swap(facts_, spare_);
    rows_ = orders;
    return facts_;
}
