#include "orders/list/OrderRangeFilter.h"

#include "data/OrderStatus.h"
#include "data/schema/LocalTimeCache.h"
#include "platform/core/Clock.h"

#include <algorithm>

namespace {

// Sorts positions by due time, keeping the given order among equal times.
void sortByDueTime(const std::vector<OrderListFacts>& orders, std::vector<std::size_t>& positions) {
    const auto earlier = [&orders](std::size_t a, std::size_t b) {
        return orders[a].dueTime < orders[b].dueTime;
    };
    // Orders are mostly taken in the order they fall due: a list in order already is left as it is.
    if (!std::is_sorted(positions.begin(), positions.end(), earlier)) {
        std::stable_sort(positions.begin(), positions.end(), earlier);
    }
}

}  // namespace

QDate localToday() {
    return appClock().now().toLocalTime().date();
}

QDate dueDayOf(const OrderSummary& order) {
    // The cached offsets: Qt's own conversion asks the C library for the zone on every call, which
    // dominates a pass over every order.
    return LocalTimeCache::current().localDate(order.dueDate);
}

bool isOverdueOn(const OrderSummary& order, const QDate& today) {
    return dueDayOf(order) < today && isActiveOrder(order);
}

int compareOrdersByDueDate(const OrderSummary& a, const OrderSummary& b) {
    const qint64 aTime = a.dueDate.toMSecsSinceEpoch();
    const qint64 bTime = b.dueDate.toMSecsSinceEpoch();
    return aTime < bTime ? -1 : (aTime > bTime ? 1 : 0);
}

bool rangeShows(const OrderListFacts& order, OrdersRange range, const DateRange& dateRange, const QDate& today) {
    const std::optional<int> days = rangeDayCount(range);
    const QDate& due = order.dueDay;
    if (!days) {
        return due >= dateRange.start && due <= dateRange.end;
    }
    return due < today ? order.active : due <= today.addDays(*days);
}

std::vector<std::size_t> filterOrdersByRange(const std::vector<OrderListFacts>& orders, OrdersRange range,
                                             const DateRange& dateRange, const QDate& today) {
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        if (rangeShows(orders[i], range, dateRange, today)) {
            kept.push_back(i);
        }
    }
    // The overdue orders fall due before every other, so they come first.
    sortByDueTime(orders, kept);
    return kept;
}
