/*
 * Turns order rows into small per-order facts and keeps a count of orders per year beside them. A
 * FactsReader serves one batch: it works out the status part once per distinct text and takes
 * local days from the current LocalTimeCache. OrderFactsCache runs such a reader through its row
 * cache, then updates the year counts from what that cache reports of its last call. years() and
 * lowestOrderIdOf() therefore answer for the orders last passed to factsOf().
 */
#include "app/dashboard/OrderFacts.h"

#include "app/dashboard/DashboardStats.h"
#include "data/OrderStatus.h"
#include "data/schema/LocalTimeCache.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace {

// Orders share few distinct status texts, so each text is read once per batch instead of once per order.
class FactsReader {
public:
    OrderFacts factsOf(const OrderSummary& order) {
        OrderFacts facts = statusFactsOf(order);
        LocalTimeCache& times = LocalTimeCache::current();
        // One conversion of the day into its parts; each of year(), month() and day() would do it again.
        int month = 0;
        int day = 0;
        times.localDate(orderReferenceMoment(order)).getDate(&facts.year, &month, &day);
        facts.month = std::int8_t(month);
        facts.day = std::int8_t(day);
        facts.dueDay = times.localDate(order.dueDate);
        facts.balance = order.balance;
        facts.postageFee = order.postageFee;
        facts.totalPrice = order.totalPrice;
        return facts;
    }

private:
    // The first order with a given text decides the status part for later ones, so these three
    // values must depend on nothing but the status. The reference points into the hash and is good
    // only until the next insert; factsOf() copies it at once.
    const OrderFacts& statusFactsOf(const OrderSummary& order) {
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

FactsList<OrderFacts> orderFactsOf(const SharedRows<OrderSummary>& orders) {
    std::vector<OrderFacts> facts;
    facts.reserve(orders.size());
    FactsReader reader;
    for (const OrderSummary& order : orders) {
        facts.push_back(reader.factsOf(order));
    }
    return facts;
}

// The first pass finds the latest moment, the second returns the first order not before the start
// of that moment's local year. If the latest is in March 2024, the bound is the start of 1 January
// 2024, and the first order at or past it has the lowest id because the orders come in id order.
std::optional<std::int64_t> lowestOrderIdOfLatestYear(const SharedRows<OrderSummary>& orders) {
    if (orders.empty()) {
        return std::nullopt;
    }
    qint64 latest = std::numeric_limits<qint64>::min();
    for (const OrderSummary& order : orders) {
        latest = std::max(latest, orderReferenceMoment(order).toSecsSinceEpoch());
    }
    LocalTimeCache& times = LocalTimeCache::current();
    const int year = times.localDate(times.fromSecsSinceEpoch(latest)).year();
    const qint64 yearStart = QDate(year, 1, 1).startOfDay().toSecsSinceEpoch();
    for (const OrderSummary& order : orders) {
        if (orderReferenceMoment(order).toSecsSinceEpoch() >= yearStart) {
            return order.id;
        }
    }
    return std::nullopt;  // not reached: the latest order is of that year
}

const FactsList<OrderFacts>& OrderFactsCache::factsOf(const SharedRows<OrderSummary>& orders,
                                                      const RowChanges& changes) {
    FactsReader reader;
    // Days worked out in another zone are days no more.
    const FactsList<OrderFacts>& facts = cache_.factsOf(
        orders, changes, [&](const OrderSummary& order) { return reader.factsOf(order); },
        LocalTimeCache::current().zoneGeneration());
    countYears(orders, facts);
    return facts;
}

// try_emplace leaves an existing entry as it is, so its count is raised and the lower id kept: {3
// orders, id 40} joined by 2 orders from id 25 becomes {5, 25}.
void OrderFactsCache::countIn(int year, std::int64_t orderId, int orders) {
    const auto [entry, added] = ordersByYear_.try_emplace(year, YearCount{orders, orderId});
    if (!added) {
        entry->second.orders += orders;
        entry->second.lowestId = std::min(entry->second.lowestId, orderId);
    }
}

// Counts from nothing when the row cache did not follow the changes, else applies only its edits.
// Orders that left are taken off before the joined ones are added, so a year whose only order was
// rewritten is erased and starts again with a fresh lowest id.
void OrderFactsCache::countYears(const SharedRows<OrderSummary>& orders, const FactsList<OrderFacts>& facts) {
    if (!cache_.followedLast()) {
        ordersByYear_.clear();
        // Orders placed one after another mostly share a year: each run of them is counted at once, the
        // first of a run in id order being its lowest id.
        for (std::size_t first = 0; first < facts.size();) {
            // Years 2023, 2023, 2024 give two calls, one for 2 orders and one for 1. A year that
            // turns up again later is a second run, which countIn() adds to the first.
            std::size_t end = first + 1;
            while (end < facts.size() && facts[end].year == facts[first].year) {
                ++end;
            }
            countIn(facts[first].year, orders[first].id, int(end - first));
            first = end;
        }
        return;
    }
    for (const OrderFacts& left : cache_.lastEdits().left) {
        // A year that falls to zero has to go, since years() lists each key of the map whatever
        // its count.
        if (--ordersByYear_[left.year].orders == 0) {
            ordersByYear_.erase(left.year);
        }
    }
    for (std::size_t place : cache_.lastEdits().joined) {
        countIn(facts[place].year, orders[place].id, 1);
    }
}

std::vector<int> OrderFactsCache::years(int currentYear) const {
    std::vector<int> years;
    for (const auto& [year, count] : ordersByYear_) {
        years.push_back(year);
    }
    return years.empty() ? std::vector<int>{currentYear} : years;
}

std::optional<std::int64_t> OrderFactsCache::lowestOrderIdOf(int year) const {
    const auto found = ordersByYear_.find(year);
    return found == ordersByYear_.end() ? std::nullopt : std::optional<std::int64_t>(found->second.lowestId);
}
