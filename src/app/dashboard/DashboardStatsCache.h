#pragma once

#include "app/dashboard/DashboardTally.h"
#include "data/sql/SharedRows.h"
#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"

#include <cstdint>
#include <optional>
#include <vector>

struct OrderFacts;

// The rows the figures are made of: the orders with their facts, one for each in its order, and the
// items.
struct DashboardRows {
    const SharedRows<Order>& orders;
    const std::vector<OrderFacts>& facts;
    const SharedRows<OrderItem>& items;
};

// The dashboard's figures of the latest rows delivered. Orders are tallied in blocks of consecutive ids
// and the blocks added up in id order. A delivery shares every row a write did not touch with the one
// before, so a save tallies again only the blocks whose orders or items it wrote; another period (month,
// year, today) or time zone tallies every block again.
class DashboardStatsCache {
public:
    DashboardStats statsOf(const DashboardRows& rows, const DashboardPeriod& period);

private:
    struct Rows {
        std::vector<const Order*> orders;
        std::vector<std::uint32_t> factIndexes;  // of each order
        std::vector<const OrderItem*> items;

        bool sameRows(const Rows& other) const { return orders == other.orders && items == other.items; }
    };
    struct Block {
        Rows rows;
        std::optional<DashboardTally> tally;
    };

    void sortIntoBlocks(const DashboardRows& rows);
    // A save that rewrote orders where they stand (no order added or removed) and wrote a few items,
    // rows in id order: the blocks it touched take its rows and are to be tallied again. False, with the
    // blocks as they were, for any other delivery.
    bool followWrites(const DashboardRows& rows);
    // The items that left and joined since the delivery before; false when either delivery is out of id
    // order or they are more than a save writes.
    bool itemEdits(const SharedRows<OrderItem>& items, std::vector<const OrderItem*>& dropped,
                   std::vector<const OrderItem*>& added) const;
    DashboardTally tallyOf(const Rows& rows, const std::vector<OrderFacts>& facts) const;

    // Held so that a row's address keeps naming that row: no newer row can be made in its place.
    SharedRows<Order> orders_;
    SharedRows<OrderItem> items_;
    std::vector<Block> blocks_;
    bool itemsInIdOrder_ = false;  // items_, so the blocks' items are in id order too
    std::vector<Rows> fresh_;  // this delivery's rows by block, compared with the blocks' rows
    DashboardPeriod period_;
    std::uint64_t zoneGeneration_ = 0;
};
