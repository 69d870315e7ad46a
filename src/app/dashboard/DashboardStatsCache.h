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
// and the blocks added up in id order. Following what a save changed, only the blocks whose orders or
// items it wrote are tallied again; a reset of either rows, another period (month, year, today) or time
// zone tallies every block again.
class DashboardStatsCache {
public:
    DashboardStats statsOf(const DashboardRows& rows, const DashboardPeriod& period);

private:
    struct Rows {
        std::vector<const OrderSummary*> orders;
        std::vector<std::uint32_t> factIndexes;  // of each order
        std::vector<const OrderItemSummary*> items;
    };
    struct Block {
        Rows rows;
        std::optional<DashboardTally> tally;
    };

    void sortIntoBlocks(const DashboardRows& rows);
    // Takes the changes into the blocks they touch, which are then to be tallied again.
    void followChanges(const DashboardRows& rows);
    // The block's orders, with the places of their facts, as they are in the delivery, in id order.
    void takeOrdersOfBlock(std::size_t block, const DashboardRows& rows);
    Block& blockOfOrder(std::int64_t orderId);
    DashboardTally tallyOf(const Rows& rows, const FactsList<OrderFacts>& facts) const;

    SharedRows<OrderSummary> orders_;
    SharedRows<OrderItemSummary> items_;
    std::uint64_t ordersDelivery_ = 0;  // of orders_
    std::uint64_t itemsDelivery_ = 0;
    std::vector<Block> blocks_;
    DashboardPeriod period_;
    std::uint64_t zoneGeneration_ = 0;
};
