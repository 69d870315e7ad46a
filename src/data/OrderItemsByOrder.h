#pragma once

#include "data/OrderItemRefs.h"
#include "data/sql/RowChanges.h"
#include "data/sql/SharedRows.h"
#include "data/tables/OrderItemsTable.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <cstdint>

// The line items of a live delivery grouped by order, kept up to date delivery by delivery: only the
// rows a delivery's changes name are regrouped, so a save of one order touches one group, whatever the
// size of the table. A reset groups every row again.
class OrderItemsByOrder {
public:
    // The orders whose items the delivery changed.
    struct Changes {
        // Every order: after a reset, where naming each would only cost.
        bool everyOrder = false;
        QSet<std::int64_t> orderIds;

        bool isEmpty() const { return !everyOrder && orderIds.isEmpty(); }
    };

    // Takes a newer delivery in place of the one before, with its changes.
    Changes take(const SharedRows<OrderItemSummary>& items, const RowChanges& changes = RowChanges::unknown());

    // In id order; none for an order without items. Valid until the next take.
    OrderItemRefs itemsOf(std::int64_t orderId) const;

private:
    // Most orders have a few items: their group lives in the table, with no allocation of its own.
    using Group = QVarLengthArray<const OrderItemSummary*, 3>;

    void regroup(const SharedRows<OrderItemSummary>& items);
    void add(const OrderItemSummary& item);
    void drop(const OrderItemSummary& item);

    SharedRows<OrderItemSummary> items_;  // the rows the groups point into
    std::uint64_t delivery_ = 0;          // of items_
    QHash<std::int64_t, Group> byOrder_;
};
