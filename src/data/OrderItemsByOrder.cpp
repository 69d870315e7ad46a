/*
 * Keeps an index from order id to pointers into the item rows last delivered, each group sorted by
 * item id. A delivery whose changes follow on from the previous one alters just the affected
 * groups; otherwise the whole index is built again. The pointers own nothing, so the rows held in
 * items_ must live as long as the index refers to them.
 */
#include "data/OrderItemsByOrder.h"

#include "data/sql/ChangedRows.h"

#include <algorithm>

namespace {

bool byId(const OrderItemSummary* a, const OrderItemSummary* b) {
    return a->id < b->id;
}

template <class Group>
void insertInIdOrder(Group& group, const OrderItemSummary& item) {
    // The binary search keeps the group sorted: 5 goes between 3 and 7.
    group.insert(std::upper_bound(group.begin(), group.end(), &item, byId), &item);
}

}  // namespace

OrderItemsByOrder::Changes OrderItemsByOrder::take(const SharedRows<OrderItemSummary>& items,
                                                   const RowChanges& told) {
    Changes changes;
    if (told.leadFrom(delivery_)) {
        forEachChange(
            items_, items, told,
            [&](const OrderItemSummary& left) {
                drop(left);
                changes.orderIds.insert(left.orderId);
            },
            [&](const OrderItemSummary& joined) {
                add(joined);
                changes.orderIds.insert(joined.orderId);
            });
    } else {
        regroup(items);
        changes.everyOrder = true;
    }
    // Replaced only now, because drop looks for rows by their address in the former delivery.
    items_ = items;
    delivery_ = told.delivery;
    return changes;
}

OrderItemRefs OrderItemsByOrder::itemsOf(std::int64_t orderId) const {
    // An order without items gives an empty span. The span views the group itself, so a later take
    // may invalidate it.
    const auto found = byOrder_.constFind(orderId);
    return found == byOrder_.constEnd() ? OrderItemRefs() : OrderItemRefs(found->constData(), found->size());
}

void OrderItemsByOrder::regroup(const SharedRows<OrderItemSummary>& items) {
    byOrder_.clear();
    // Most orders have two or three items; a wrong guess costs one rehash.
    byOrder_.reserve(qsizetype(items.size() / 2));
    // An order's items are written together, so they mostly follow one another: their group is
    // looked up once. Held only until the next insertion, which may move every group.
    Group* current = nullptr;
    std::int64_t currentOrderId = 0;
    for (const OrderItemSummary& item : items) {
        // Items of orders 5, 5, 8 need two lookups, not three.
        if (!current || item.orderId != currentOrderId) {
            current = &byOrder_[item.orderId];
            currentOrderId = item.orderId;
        }
        insertInIdOrder(*current, item);
    }
}

void OrderItemsByOrder::add(const OrderItemSummary& item) {
    insertInIdOrder(byOrder_[item.orderId], item);
}

void OrderItemsByOrder::drop(const OrderItemSummary& item) {
    const auto found = byOrder_.find(item.orderId);
    if (found == byOrder_.end()) {
        return;
    }
    Group& group = *found;
    // Compares addresses, not ids, so a new row with the same id would stay in the group.
    group.erase(std::remove(group.begin(), group.end(), &item), group.end());
    if (group.empty()) {
        byOrder_.erase(found);
    }
}
