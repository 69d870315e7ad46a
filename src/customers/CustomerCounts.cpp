/*
 * Keeps two per-customer tallies and reports which customers' numbers differ after a delivery.
 * Profile counts arrive ready made and replace the old table; active orders are counted here by
 * steps of one, which needs the previous rows and their delivery number kept between calls.
 */
#include "customers/CustomerCounts.h"

#include "data/OrderStatus.h"
#include "data/sql/ChangedRows.h"

QSet<std::int64_t> CustomerCounts::takeProfileCounts(const SharedRows<CustomerRowCount>& counts) {
    QHash<std::int64_t, int> fresh;
    fresh.reserve(qsizetype(counts.size()));
    for (const CustomerRowCount& row : counts) {
        fresh.insert(row.id, row.count);
    }
    QSet<std::int64_t> changed;
    for (auto entry = fresh.cbegin(); entry != fresh.cend(); ++entry) {
        // A missing entry reads as 0, so a new customer with a count of 0 is not reported.
        if (profiles_.value(entry.key()) != *entry) {
            changed.insert(entry.key());
        }
    }
    // Customers without a row in the new delivery are found only by walking the old table.
    for (auto entry = profiles_.cbegin(); entry != profiles_.cend(); ++entry) {
        if (!fresh.contains(entry.key())) {
            changed.insert(entry.key());
        }
    }
    profiles_ = std::move(fresh);
    return changed;
}

QSet<std::int64_t> CustomerCounts::takeOrders(const SharedRows<OrderSummary>& orders, const RowChanges& changes) {
    QHash<std::int64_t, int> countsBefore;  // of the customers whose orders changed
    const auto add = [&](const OrderSummary& order, int step) {
        if (!isActiveOrder(order)) {
            return;
        }
        int& count = activeOrders_[order.customerId];
        // Only the first step records the old count, so an edited order that stays active (one
        // step down, one up) ends equal and is not reported.
        if (!countsBefore.contains(order.customerId)) {
            countsBefore.insert(order.customerId, count);
        }
        count += step;
        // Zero entries are dropped, as a missing one already reads as 0. The reference count must
        // not be used after the removal.
        if (count == 0) {
            activeOrders_.remove(order.customerId);
        }
    };
    if (changes.leadFrom(delivery_)) {
        forEachChange(
            orders_, orders, changes, [&](const OrderSummary& left) { add(left, -1); },
            [&](const OrderSummary& joined) { add(joined, 1); });
    } else {
        for (const OrderSummary& order : orders_) {
            add(order, -1);
        }
        for (const OrderSummary& order : orders) {
            add(order, 1);
        }
    }
    // Replaced only now, because both branches above need the old rows to take their orders out of
    // the tally.
    orders_ = orders;
    delivery_ = changes.delivery;

    QSet<std::int64_t> changed;
    for (auto entry = countsBefore.cbegin(); entry != countsBefore.cend(); ++entry) {
        if (activeOrders_.value(entry.key()) != *entry) {
            changed.insert(entry.key());
        }
    }
    return changed;
}
