#pragma once

#include "data/OrderItemRefs.h"
#include "data/sql/RowChanges.h"
#include "data/sql/SharedRows.h"
#include "data/tables/OrderItemsTable.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <cstdint>
#include <optional>
#include <vector>

// The line items of a live delivery grouped by order, kept up to date delivery by delivery. Only the
// rows a delivery tells as changed are regrouped, or, when it does not tell, the rows that differ from
// the delivery before (a newer delivery shares every row a write did not touch, at the same address):
// a save of one order touches one group, whatever the size of the table.
class OrderItemsByOrder {
public:
    // The orders whose items differ from before (in content, order or number).
    struct Changes {
        // Every order with items: the first delivery, where naming each would only cost.
        bool everyOrder = false;
        QSet<std::int64_t> orderIds;

        bool isEmpty() const { return !everyOrder && orderIds.isEmpty(); }
    };

    // Takes a newer delivery in place of the one before; changes are those since that one.
    Changes take(const SharedRows<OrderItemSummary>& items, const RowChanges& changes = RowChanges::unknown());

    // In id order; none for an order without items. Valid until the next take.
    OrderItemRefs itemsOf(std::int64_t orderId) const;

private:
    // Most orders have a few items: their group lives in the table, with no allocation of its own.
    using Group = QVarLengthArray<const OrderItemSummary*, 3>;
    // A row that left (dropped), joined (added) or was written again (both, with the same id).
    struct RowEdit {
        const OrderItemSummary* dropped = nullptr;
        const OrderItemSummary* added = nullptr;
    };

    // The rows that differ between the delivery held and the newer one, both in id order; none when
    // the newer one is not in id order.
    std::optional<std::vector<RowEdit>> editsTo(const SharedRows<OrderItemSummary>& items) const;
    // The rows the changes name; none when they do not lead from the delivery held to the newer one.
    std::optional<std::vector<RowEdit>> editsTold(const SharedRows<OrderItemSummary>& items,
                                                  const RowChanges& changes) const;
    void apply(const std::vector<RowEdit>& edits, QSet<std::int64_t>& changed);
    // Any other delivery: every group made again and compared with the one before.
    void regroup(const SharedRows<OrderItemSummary>& items, Changes& changes);
    void add(const OrderItemSummary& item);
    void drop(const OrderItemSummary& item);

    SharedRows<OrderItemSummary> items_;  // the rows the groups point into
    bool taken_ = false;           // a delivery was taken
    bool inIdOrder_ = true;
    QHash<std::int64_t, Group> byOrder_;
};
