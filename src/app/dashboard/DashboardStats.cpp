/*
 * Holds the rules the figures share: which statuses count as working, how an order's collected
 * money is split over products, which years are offered and which days a week covers.
 * DashboardTally calls the split and the day ranges while it adds up orders. computeDashboardStats
 * goes the other way and runs the whole calculation through a fresh cache.
 */
#include "app/dashboard/DashboardStats.h"

#include "app/dashboard/DashboardStatsCache.h"
#include "app/dashboard/GarmentTotals.h"
#include "app/dashboard/OrderFacts.h"
#include "data/OrderStatus.h"
#include "data/schema/LocalTimeCache.h"

#include <algorithm>
#include <set>

namespace {

// A described item with a positive line total takes a share of its order's money.
bool takesShare(const OrderItemSummary& item) {
    return item.lineTotal > 0 &&
           std::any_of(item.description.begin(), item.description.end(), [](QChar c) { return !c.isSpace(); });
}

}  // namespace

// The list is built on the first call and then shared. Its order fixes the positions in
// activeByStatus.
const QStringList& workingStatuses() {
    // The canonical list starts with them, in working order; "Picked up" and "Cancelled" follow.
    static const QStringList statuses = canonicalOrderStatuses().first(5);
    return statuses;
}

int DashboardStats::activeWithStatus(const QString& status) const {
    for (const auto& [key, count] : activeByStatus) {
        if (key == status) {
            return count;
        }
    }
    return 0;
}

QDate orderReferenceDay(const OrderSummary& order) {
    return LocalTimeCache::current().localDate(orderReferenceMoment(order));
}

void splitCollectedByGarment(GarmentTotals& totals, const OrderSummary& order, double amount,
                             const std::vector<const OrderItemSummary*>& items) {
    // Written as a negation so that a NaN amount is turned away too.
    if (!(amount > 0)) {
        return;
    }
    double sum = 0;
    for (const OrderItemSummary* item : items) {
        if (takesShare(*item)) {
            sum += item->lineTotal;
        }
    }
    // No item takes a share, so the whole amount goes to the garment type. This also keeps the
    // division below from dividing by zero.
    if (!(sum > 0)) {
        const QString garment = order.garmentType.trimmed();
        totals.book(garment.isEmpty() ? QStringLiteral("Unknown") : garment, amount);
        return;
    }
    for (const OrderItemSummary* item : items) {
        if (takesShare(*item)) {
            // An amount of 90 over line totals of 100 and 50 books 60 and 30. The shares add up to
            // the amount, whatever the line totals come to.
            totals.book(item->description.trimmed(), amount * (item->lineTotal / sum));
        }
    }
}

DashboardStats computeDashboardStats(const SharedRows<OrderItemSummary>& items, const SharedRows<OrderSummary>& orders,
                                     int monthIndex, int year, const QDate& today) {
    // A new cache has no blocks and the changes are left unknown, so every order is tallied.
    return DashboardStatsCache().statsOf({orders, orderFactsOf(orders), items}, {monthIndex, year, today});
}

std::vector<int> dashboardYears(const FactsList<OrderFacts>& facts, int currentYear) {
    std::set<int, std::greater<>> years;
    int last = 0;
    for (const OrderFacts& fact : facts) {
        // Orders placed one after another mostly share a year, so the set is seldom asked.
        if (fact.year != last) {
            last = fact.year;
            years.insert(last);
        }
    }
    if (years.empty()) {
        return {currentYear};
    }
    return {years.begin(), years.end()};
}

QString weekDayRange(int year, int monthIndex, int week) {
    const int days = QDate(year, monthIndex + 1, 1).daysInMonth();
    // Week 4 starts on day 29, which is past the end of a 28-day February.
    const int start = 7 * week + 1;
    if (start > days) {
        return QStringLiteral("-");
    }
    // Week 4 gives "29-30" in a 30-day month and "29-29" in a leap year's February.
    return QStringLiteral("%1-%2").arg(start).arg(std::min(7 * week + 7, days));
}
