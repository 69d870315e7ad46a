#include "orders/list/OrderRangeFilter.h"

#include "data/OrderStatus.h"
#include "data/schema/LocalTimeCache.h"
#include "platform/core/Clock.h"

#include <algorithm>

namespace {

// Sorts positions by due time, keeping the given order among equal times.
void sortByDueTime(const FactsList<OrderListFacts>& orders, std::vector<std::size_t>& positions) {
    const auto earlier = [&orders](std::size_t a, std::size_t b) {
        return orders[a].dueTime < orders[b].dueTime;
    };
    // Orders are mostly taken in the order they fall due: a list in order already is left as it is.
    if (!std::is_sorted(positions.begin(), positions.end(), earlier)) {
        std::stable_sort(positions.begin(), positions.end(), earlier);
    }
}

// The due times a range shows, from the starts of the local days that bound it, worked out once for a
// pass over many orders.
struct RangeBounds {
    bool liftsOverdue = false;  // a window starting today, which lifts active work due before it
    qint64 from = 0;            // the first due time shown, of a picked range; today's start, of a window
    qint64 until = 0;           // the first due time past the range
};

RangeBounds rangeBoundsOf(OrdersRange range, const DateRange& dateRange, const QDate& today) {
    const std::optional<int> days = rangeDayCount(range);
    if (!days) {
        return {.from = dayStartTime(dateRange.start), .until = dayStartTime(dateRange.end.addDays(1))};
    }
    return {.liftsOverdue = true, .from = dayStartTime(today), .until = dayStartTime(today.addDays(*days + 1))};
}

bool boundsShow(const RangeBounds& bounds, const OrderListFacts& order) {
    if (order.dueTime < bounds.from) {
        return bounds.liftsOverdue && order.active;
    }
    return order.dueTime < bounds.until;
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

qint64 dayStartTime(const QDate& day) {
    return day.startOfDay().toMSecsSinceEpoch();
}

bool rangeShows(const OrderListFacts& order, OrdersRange range, const DateRange& dateRange, const QDate& today) {
    return boundsShow(rangeBoundsOf(range, dateRange, today), order);
}

std::vector<std::size_t> filterOrdersByRange(const FactsList<OrderListFacts>& orders, OrdersRange range,
                                             const DateRange& dateRange, const QDate& today) {
    const RangeBounds bounds = rangeBoundsOf(range, dateRange, today);
    // A window lifts every overdue order: in a large shop most orders are kept, and growing the list
    // step by step would copy it again and again.
    std::vector<std::size_t> kept;
    kept.reserve(orders.size());
    for (std::size_t i = 0; i < orders.size(); ++i) {
        if (boundsShow(bounds, orders[i])) {
            kept.push_back(i);
        }
    }
    // The overdue orders fall due before every other, so they come first.
    sortByDueTime(orders, kept);
    return kept;
}
