#pragma once

#include "data/sql/SharedRows.h"
#include "data/tables/OrderItemsTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The items of each order, found by order id. The list is kept as runs of consecutive items of one
// order, sorted by order id (a stable sort, so an order's runs keep their list order); the items of one
// order usually come together, so there are about as many runs as orders and no table per item.
class ItemsByOrder {
public:
    // orderIds holds each item's order id, in the items' order, so that making the runs reads no item.
    ItemsByOrder(SharedRows<OrderItem> items, const std::vector<std::int64_t>& orderIds);
    explicit ItemsByOrder(const SharedRows<OrderItem>& items);

    // The order's items in list order. Returns where the search ended: passed back as from by a caller
    // asking for orders in id order, each search starts there instead of over the whole list.
    std::size_t collect(std::int64_t orderId, std::vector<const OrderItem*>& out, std::size_t from = 0) const;

private:
    struct Run {
        std::int64_t orderId;
        std::uint32_t start;
        std::uint32_t end;
    };

    void sortRuns();

    SharedRows<OrderItem> items_;
    std::vector<Run> runs_;
};

// The order id of each item, in the items' order.
std::vector<std::int64_t> orderIdsOf(const SharedRows<OrderItem>& items);
