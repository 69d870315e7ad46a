#include "app/dashboard/DashboardStats.h"

#include "app/dashboard/GarmentTotals.h"
#include "data/OrderStatus.h"

#include <QHash>

#include <algorithm>
#include <set>

namespace {

// The statuses counted on the dashboard's status grid, in the grid's order.
const QStringList& workingStatuses() {
    static const QStringList statuses = {QStringLiteral("Not started"), QStringLiteral("Pattern"),
                                         QStringLiteral("Cutting"), QStringLiteral("In progress"),
                                         QStringLiteral("Ready")};
    return statuses;
}

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

int weekOfDay(int day) { return (day - 1) / 7; }

// What the status text of an order says about it. Orders share few distinct status texts, so each text
// is read once per computation instead of once per order.
struct StatusFacts {
    QString normalized;
    bool active = false;
    bool completed = false;
};

class StatusReader {
public:
    const StatusFacts& factsOf(const Order& order) {
        auto found = cache_.constFind(order.status);
        if (found == cache_.cend()) {
            found = cache_.insert(order.status,
                                  {normalizeOrderStatus(order.status), isActiveOrder(order), isCompletedOrder(order)});
        }
        return *found;
    }

private:
    QHash<QString, StatusFacts> cache_;
};

using ItemsByOrder = QHash<std::int64_t, std::vector<const OrderItem*>>;

ItemsByOrder groupByOrder(const std::vector<OrderItem>& items) {
    ItemsByOrder grouped;
    grouped.reserve(qsizetype(items.size()));
    for (const OrderItem& item : items) {
        grouped[item.orderId].push_back(&item);
    }
    return grouped;
}

const std::vector<const OrderItem*>& itemsOf(const ItemsByOrder& grouped, std::int64_t orderId) {
    static const std::vector<const OrderItem*> none;
    const auto found = grouped.constFind(orderId);
    return found == grouped.cend() ? none : *found;
}

void countActive(DashboardStats& stats, const StatusFacts& facts) {
    ++stats.activeCount;
    for (auto& [status, count] : stats.activeByStatus) {
        if (status == facts.normalized) {
            ++count;
            return;
        }
    }
}

}  // namespace

int DashboardStats::activeWithStatus(const QString& status) const {
    for (const auto& [key, count] : activeByStatus) {
        if (key == status) {
            return count;
        }
    }
    return 0;
}

QDate orderReferenceDay(const Order& order) {
    return (order.datePlaced ? *order.datePlaced : order.dueDate).toLocalTime().date();
}

void splitCollectedByGarment(GarmentTotals& totals, const Order& order, double amount,
                             const std::vector<const OrderItem*>& items) {
    if (!(amount > 0)) {
        return;
    }
    std::vector<std::pair<QString, double>> shares;
    double sum = 0;
    for (const OrderItem* item : items) {
        QString name = item->description.trimmed();
        if (!name.isEmpty() && item->lineTotal > 0) {
            sum += item->lineTotal;
            shares.emplace_back(std::move(name), item->lineTotal);
        }
    }
    if (shares.empty()) {
        const QString garment = order.garmentType.trimmed();
        totals.book(garment.isEmpty() ? QStringLiteral("Unknown") : garment, amount);
        return;
    }
    for (const auto& [name, lineTotal] : shares) {
        totals.book(name, amount * (lineTotal / sum));
    }
}

DashboardStats computeDashboardStats(const std::vector<OrderItem>& items, const std::vector<Order>& orders,
                                     int monthIndex, int year, const QDate& today) {
    DashboardStats stats;
    const int selectedMonth = monthIndex + 1;
    for (const QString& status : workingStatuses()) {
        stats.activeByStatus.emplace_back(status, 0);
    }
    std::array<GarmentTotals, DashboardStats::weekCount> weekProducts;
    GarmentTotals yearProducts;
    const ItemsByOrder itemsByOrder = groupByOrder(items);
    StatusReader statuses;

    for (const Order& order : orders) {
        const StatusFacts& facts = statuses.factsOf(order);
        if (facts.active) {
            countActive(stats, facts);
            // The due day against today's date, so an order due today is not yet overdue.
            if (order.dueDate.toLocalTime().date() < today) {
                ++stats.overdueCount;
            }
        }
        if (facts.completed) {
            ++stats.completedCount;
        }
        if (order.balance > 0) {
            stats.outstandingBalance += order.balance;
        }

        const QDate day = orderReferenceDay(order);
        if (day.year() != year) {
            continue;
        }
        const int m = day.month() - 1;
        const bool inMonth = day.month() == selectedMonth;
        const int week = weekOfDay(day.day());
        ++stats.ordersByMonth[m];
        ++stats.ordersInYear;
        if (inMonth) {
            ++stats.ordersInMonth;
            ++stats.ordersByWeek[week];
        }
        if (order.postageFee > 0) {
            stats.postageInYear += order.postageFee;
        }
        const double collected = order.totalPrice ? *order.totalPrice - order.balance : 0;
        if (!(collected > 0)) {
            continue;
        }
        const auto& orderItems = itemsOf(itemsByOrder, order.id);
        // A week's products count whatever the total is; the month, week and year sums need a
        // positive total as well.
        if (inMonth) {
            splitCollectedByGarment(weekProducts[week], order, collected, orderItems);
        }
        if (!(*order.totalPrice > 0)) {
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

std::vector<int> dashboardYears(const std::vector<Order>& orders, int currentYear) {
    std::set<int, std::greater<>> years;
    for (const Order& order : orders) {
        years.insert(orderReferenceDay(order).year());
    }
    if (years.empty()) {
        return {currentYear};
    }
    return {years.begin(), years.end()};
}

QString weekDayRange(int year, int monthIndex, int week) {
    const int days = daysInMonth(year, monthIndex + 1);
    const int start = 7 * week + 1;
    if (start > days) {
        return QStringLiteral("-");
    }
    return QStringLiteral("%1-%2").arg(start).arg(std::min(7 * week + 7, days));
}
