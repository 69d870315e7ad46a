#pragma once

#include "app/dashboard/DashboardTally.h"
#include "data/sql/FactsList.h"
#include "data/sql/RowChanges.h"
#include "data/sql/SharedRows.h"
#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"

#include <cstdint>
#include <optional>
#include <vector>

struct OrderFacts;

// The rows the figures are made of: the orders with their facts, one for each in its order, and the
// items, with what changed in each since the rows of the figures before.
struct DashboardRows {
    const SharedRows<OrderSummary>& orders;
    const FactsList<OrderFacts>& facts;
    const SharedRows<OrderItemSummary>& items;
    RowChanges orderChanges = RowChanges::unknown();
    RowChanges itemChanges = RowChanges::unknown();
};

// The dashboard's figures of the latest rows delivered. Orders are tallied in blocks of consecutive ids
// and the blocks added up in id order. Told what a save changed, only the blocks whose orders or items
// it wrote are tallied again; otherwise the rows a delivery shares with the one before tell them, and
// another period (month, year, today) or time zone tallies every block again.
class DashboardStatsCache {
public:
    DashboardStats statsOf(const DashboardRows& rows, const DashboardPeriod& period);

private:
    struct Rows {
        std::vector<const OrderSummary*> orders;
        std::vector<std::uint32_t> factIndexes;  // of each order
        std::vector<const OrderItemSummary*> items;

        bool sameRows(const Rows& other) const { return orders == other.orders && items == other.items; }
    };
    struct Block {
        Rows rows;
        std::optional<DashboardTally> tally;
    };

    void sortIntoBlocks(const DashboardRows& rows);
    // Takes the told changes into the blocks they touch, which are then to be tallied again. False, with
    // the blocks as they were, when the changes are not known.
    bool followChanges(const DashboardRows& rows);
    // The block's orders, with the places of their facts, as they are in the delivery, in id order.
    void takeOrdersOfBlock(std::size_t block, const DashboardRows& rows);
    Block& blockOfOrder(std::int64_t orderId);
    DashboardTally tallyOf(const Rows& rows, const FactsList<OrderFacts>& facts) const;

    // Held so that a row's address keeps naming that row: no newer row can be made in its place.
    SharedRows<OrderSummary> orders_;
    SharedRows<OrderItemSummary> items_;
    std::vector<Block> blocks_;
    std::vector<Rows> fresh_;  // this delivery's rows by block, compared with the blocks' rows
    DashboardPeriod period_;
    std::uint64_t zoneGeneration_ = 0;
};
