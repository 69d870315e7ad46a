#pragma once

#include <QHash>
#include <QSet>

#include <cstdint>

// The number of measurement profiles and active orders of each customer, as the customer list shows
// them; a customer without an entry has none.
struct CustomerCounts {
    QHash<std::int64_t, int> profiles;      // by customer id
    QHash<std::int64_t, int> activeOrders;  // by customer id
};

// The ids whose count differs between the two tables.
QSet<std::int64_t> idsWithChangedCounts(const QHash<std::int64_t, int>& before,
                                        const QHash<std::int64_t, int>& after);
