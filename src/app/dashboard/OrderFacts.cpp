#include "app/dashboard/OrderFacts.h"

#include "app/dashboard/DashboardStats.h"
#include "data/OrderStatus.h"
#include "data/schema/LocalTimeCache.h"

#include <QHash>

#include <algorithm>

namespace {

// Orders share few distinct status texts, so each text is read once per batch instead of once per order.
class FactsReader {
public:
    OrderFacts factsOf(const Order& order) {
        OrderFacts facts = statusFactsOf(order);
        LocalTimeCache& times = LocalTimeCache::current();
        const QDate referenceDay = times.localDate(orderReferenceMoment(order));
        facts.year = referenceDay.year();
        facts.month = std::int8_t(referenceDay.month());
        facts.day = std::int8_t(referenceDay.day());
        facts.dueDay = times.localDate(order.dueDate);
        facts.balance = order.balance;
        facts.postageFee = order.postageFee;
        facts.totalPrice = order.totalPrice;
        return facts;
    }

private:
    const OrderFacts& statusFactsOf(const Order& order) {
        auto found = byStatus_.constFind(order.status);
        if (found == byStatus_.cend()) {
            OrderFacts facts;
            facts.active = isActiveOrder(order);
            facts.completed = isCompletedOrder(order);
            facts.workingIndex = std::int8_t(workingStatuses().indexOf(normalizeOrderStatus(order.status)));
            found = byStatus_.insert(order.status, facts);
        }
        return *found;
    }

    QHash<QString, OrderFacts> byStatus_;
};

}  // namespace

std::vector<OrderFacts> orderFactsOf(const SharedRows<Order>& orders) {
    std::vector<OrderFacts> facts;
    facts.reserve(orders.size());
    FactsReader reader;
    for (const Order& order : orders) {
        facts.push_back(reader.factsOf(order));
    }
    return facts;
}

const std::vector<OrderFacts>& OrderFactsCache::factsOf(const SharedRows<Order>& orders) {
    FactsReader reader;
    // Days worked out in another zone are days no more.
    const std::vector<OrderFacts>& facts = cache_.factsOf(
        orders, [&](const Order& order) { return reader.factsOf(order); },
        LocalTimeCache::current().zoneGeneration());
    if (!sameYearsAsBefore(facts)) {
        years_ = facts.empty() ? std::vector<int>() : dashboardYears(facts, 0);
    }
    return facts;
}

bool OrderFactsCache::sameYearsAsBefore(const std::vector<OrderFacts>& facts) const {
    if (!cache_.patchedLast()) {
        return false;
    }
    const auto& replaced = cache_.replacedLast();
    return std::all_of(replaced.begin(), replaced.end(),
                       [&facts](const auto& place) { return place.second.year == facts[place.first].year; });
}

std::vector<int> OrderFactsCache::years(int currentYear) const {
    return years_.empty() ? std::vector<int>{currentYear} : years_;
}
