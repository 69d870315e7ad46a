#pragma once

#include "data/CustomerRowCount.h"
#include "data/sql/RowChanges.h"
#include "data/sql/SharedRows.h"
#include "data/tables/OrdersTable.h"

#include <QHash>
#include <QSet>

#include <cstdint>

// The number of measurement profiles and active orders of each customer, as the customer list shows
// them. Each delivery is taken as it comes; the customers whose numbers it changed are returned, so
// only their tiles are painted again.
class CustomerCounts {
public:
    int profilesOf(std::int64_t customerId) const { return profiles_.value(customerId); }
    int activeOrdersOf(std::int64_t customerId) const { return activeOrders_.value(customerId); }

    QSet<std::int64_t> takeProfileCounts(const SharedRows<CustomerRowCount>& counts);
    // Only the orders the delivery's changes name are looked at; a reset counts every order again.
    QSet<std::int64_t> takeOrders(const SharedRows<OrderSummary>& orders, const RowChanges& changes);

private:
    QHash<std::int64_t, int> profiles_;      // by customer id; a customer without an entry has none
    QHash<std::int64_t, int> activeOrders_;  // likewise
    SharedRows<OrderSummary> orders_;
    std::uint64_t delivery_ = 0;  // of orders_
};
