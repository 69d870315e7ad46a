#include "app/dashboard/DashboardStats.h"

#include "app/dashboard/GarmentTotals.h"
#include "app/dashboard/ItemsByOrder.h"
#include "app/dashboard/OrderFacts.h"
#include "data/OrderStatus.h"
#include "data/schema/LocalTimeCache.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

int weekOfDay(int day) { return (day - 1) / 7; }

// A described item with a positive line total takes a share of its order's money.
bool takesShare(const OrderItem& item) {
    return item.lineTotal > 0 &&
           std::any_of(item.description.begin(), item.description.end(), [](QChar c) { return !c.isSpace(); });
}

void countActive(DashboardStats& stats, const OrderFacts& facts) {
    ++stats.activeCount;
    if (facts.workingIndex >= 0) {
        ++stats.activeByStatus[std::size_t(facts.workingIndex)].second;
    }
}

}  // namespace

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

QDate orderReferenceDay(const Order& order) {
    return LocalTimeCache::current().localDate(orderReferenceMoment(order));
}

void splitCollectedByGarment(GarmentTotals& totals, const Order& order, double amount,
                             const std::vector<const OrderItem*>& items) {
    if (!(amount > 0)) {
        return;
    }
    double sum = 0;
    for (const OrderItem* item : items) {
        if (takesShare(*item)) {
            sum += item->lineTotal;
        }
    }
    if (!(sum > 0)) {
        const QString garment = order.garmentType.trimmed();
        totals.book(garment.isEmpty() ? QStringLiteral("Unknown") : garment, amount);
        return;
    }
    for (const OrderItem* item : items) {
        if (takesShare(*item)) {
            totals.book(item->description.trimmed(), amount * (item->lineTotal / sum));
        }
    }
}

DashboardStats computeDashboardStats(const SharedRows<OrderItem>& items, const SharedRows<Order>& orders,
                                     int monthIndex, int year, const QDate& today) {
    return computeDashboardStats(ItemsByOrder(items), orders, orderFactsOf(orders), monthIndex, year, today);
}

DashboardStats computeDashboardStats(const ItemsByOrder& itemsByOrder, const SharedRows<Order>& orders,
                                     const std::vector<OrderFacts>& facts, int monthIndex, int year,
                                     const QDate& today) {
    Q_ASSERT(facts.size() == orders.size());
    DashboardStats stats;
    const int selectedMonth = monthIndex + 1;
    for (const QString& status : workingStatuses()) {
        stats.activeByStatus.emplace_back(status, 0);
    }
    std::array<GarmentTotals, DashboardStats::weekCount> weekProducts;
    GarmentTotals yearProducts;
    std::vector<const OrderItem*> orderItems;
    std::size_t itemsFrom = 0;  // orders come in id order, so each one's items lie after the last one's

    for (std::size_t i = 0; i < orders.size(); ++i) {
        // The facts hold what most orders need; an order's row is read only when it has money to share.
        const OrderFacts& fact = facts[i];
        if (fact.active) {
            countActive(stats, fact);
            // The due day against today's date, so an order due today is not yet overdue.
            if (fact.dueDay < today) {
                ++stats.overdueCount;
            }
        }
        if (fact.completed) {
            ++stats.completedCount;
        }
        if (fact.balance > 0) {
            stats.outstandingBalance += fact.balance;
        }

        if (fact.year != year) {
            continue;
        }
        const int m = fact.month - 1;
        const bool inMonth = fact.month == selectedMonth;
        const int week = weekOfDay(fact.day);
        ++stats.ordersByMonth[m];
        ++stats.ordersInYear;
        if (inMonth) {
            ++stats.ordersInMonth;
            ++stats.ordersByWeek[week];
        }
        if (fact.postageFee > 0) {
            stats.postageInYear += fact.postageFee;
        }
        const double collected = fact.totalPrice ? *fact.totalPrice - fact.balance : 0;
        if (!(collected > 0)) {
            continue;
        }
        const Order& order = orders[i];
        itemsFrom = itemsByOrder.collect(order.id, orderItems, itemsFrom);
        // A week's products count whatever the total is; the month, week and year sums need a
        // positive total as well.
        if (inMonth) {
            splitCollectedByGarment(weekProducts[week], order, collected, orderItems);
        }
        if (!(*fact.totalPrice > 0)) {
            continue;
        }
        stats.collectedByMonth[m] += collected;
        ++stats.collectedCountByMonth[m];
        splitCollectedByGarment(yearProducts, order, collected, orderItems);
        if (inMonth) {
            stats.collectedByWeek[week] += collected;
            ++stats.collectedCountByWeek[week];
            stats.collectedInMonth += collected;
        }
        stats.collectedInYear += collected;
    }

    for (int j = 0; j < DashboardStats::weekCount; ++j) {
        stats.weekDayRanges[j] = weekDayRange(year, monthIndex, j);
        stats.weeks[j] = {j,
                          QStringLiteral("W%1").arg(j + 1),
                          stats.weekDayRanges[j],
                          stats.collectedByWeek[j],
                          stats.collectedCountByWeek[j],
                          stats.ordersByWeek[j],
                          weekProducts[j].largestFirst()};
    }
    stats.products = yearProducts.largestFirst();
    for (int count : stats.collectedCountByMonth) {
        stats.collectedCountInYear += count;
    }
    return stats;
}

std::vector<int> dashboardYears(const std::vector<OrderFacts>& facts, int currentYear) {
    std::set<int, std::greater<>> years;
    for (const OrderFacts& fact : facts) {
        years.insert(fact.year);
    }
    if (years.empty()) {
        return {currentYear};
    }
    return {years.begin(), years.end()};
}

QString weekDayRange(int year, int monthIndex, int week) {
    const int days = QDate(year, monthIndex + 1, 1).daysInMonth();
    const int start = 7 * week + 1;
    if (start > days) {
        return QStringLiteral("-");
    }
    return QStringLiteral("%1-%2").arg(start).arg(std::min(7 * week + 7, days));
}
