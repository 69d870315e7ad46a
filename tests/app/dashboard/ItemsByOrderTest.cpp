#include "app/dashboard/ItemsByOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Items given by their order ids, in list order; each item's id is its place, to tell them apart.
SharedRows<OrderItem> itemsOf(const std::vector<std::int64_t>& orderIds) {
    std::vector<OrderItem> items;
    for (std::int64_t orderId : orderIds) {
        OrderItem item;
        item.id = std::int64_t(items.size()) + 1;
        item.orderId = orderId;
        items.push_back(item);
    }
    return SharedRows<OrderItem>(items);
}

// The ids of the items found, to compare with a plain filter of the list.
std::vector<std::int64_t> idsOf(const std::vector<const OrderItem*>& items) {
    std::vector<std::int64_t> ids;
    for (const OrderItem* item : items) {
        ids.push_back(item->id);
    }
    return ids;
}

std::vector<std::int64_t> filtered(const SharedRows<OrderItem>& items, std::int64_t orderId) {
    std::vector<std::int64_t> ids;
    for (const OrderItem& item : items) {
        if (item.orderId == orderId) {
            ids.push_back(item.id);
        }
    }
    return ids;
}

TEST(ItemsByOrderTest, FindsEveryOrdersItemsInListOrderAskedAnyWay) {
    const struct {
        const char* name;
        std::vector<std::int64_t> orderIds;
    } cases[] = {
        {"in order", {1, 1, 2, 3, 3, 3, 5}},
        {"an order saved again: its items last", {1, 1, 3, 4, 4, 2, 2}},
        {"several saved again, one of them twice", {1, 2, 5, 6, 4, 2, 4, 3}},
        {"a large order id first", {9, 1, 2, 3, 1, 9, 2}},
        {"one order's items apart", {2, 1, 2, 1, 3, 2}},
        {"descending", {5, 4, 3, 2, 1}},
        {"none", {}},
    };
    for (const auto& c : cases) {
        const SharedRows<OrderItem> items = itemsOf(c.orderIds);
        const ItemsByOrder byOrder(items);
        std::set<std::int64_t> asked(c.orderIds.begin(), c.orderIds.end());
        asked.insert({0, 7, 100});  // orders without items
        std::vector<const OrderItem*> found;
        // Asked one by one, in id order carrying the place on, and each alone.
        std::size_t from = 0;
        for (std::int64_t orderId : asked) {
            from = byOrder.collect(orderId, found, from);
            EXPECT_EQ(idsOf(found), filtered(items, orderId)) << c.name << ", order " << orderId << " in id order";
            byOrder.collect(orderId, found);
            EXPECT_EQ(idsOf(found), filtered(items, orderId)) << c.name << ", order " << orderId << " alone";
        }
        // From the place another order's search ended, before or after this one's.
        for (std::int64_t other : asked) {
            const std::size_t otherEnd = byOrder.collect(other, found);
            for (std::int64_t orderId : asked) {
                byOrder.collect(orderId, found, otherEnd);
                EXPECT_EQ(idsOf(found), filtered(items, orderId))
                    << c.name << ", order " << orderId << " from where order " << other << " ended";
            }
        }
    }
}

}  // namespace
