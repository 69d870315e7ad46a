#include "data/OrderItemsByOrder.h"

#include "data/sql/ChangedRows.h"

#include <algorithm>
#include <limits>

namespace {

template <class Group>
bool sameItems(const Group& a, const Group& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const OrderItemSummary* x, const OrderItemSummary* y) { return x == y || *x == *y; });
}

bool byId(const OrderItemSummary* a, const OrderItemSummary* b) {
    return a->id < b->id;
}

template <class Group>
void insertInIdOrder(Group& group, const OrderItemSummary& item) {
    group.insert(std::upper_bound(group.begin(), group.end(), &item, byId), &item);
}

}  // namespace

OrderItemsByOrder::Changes OrderItemsByOrder::take(const SharedRows<OrderItemSummary>& items, const RowChanges& told) {
    Changes changes;
    // The first delivery is grouped at once rather than as one edit per row.
    std::optional<std::vector<RowEdit>> edits = editsTold(items, told);
    if (!edits && inIdOrder_ && !byOrder_.isEmpty()) {
        edits = editsTo(items);
    }
    if (edits) {
        apply(*edits, changes.orderIds);
        inIdOrder_ = true;
    } else {
        regroup(items, changes);
        inIdOrder_ = isInIdOrder(items);
    }
    items_ = items;
    taken_ = true;
    return changes;
}

OrderItemRefs OrderItemsByOrder::itemsOf(std::int64_t orderId) const {
    const auto found = byOrder_.constFind(orderId);
    return found == byOrder_.constEnd() ? OrderItemRefs() : OrderItemRefs(found->constData(), found->size());
}

std::optional<std::vector<OrderItemsByOrder::RowEdit>> OrderItemsByOrder::editsTold(
    const SharedRows<OrderItemSummary>& items, const RowChanges& changes) const {
    if (!taken_ || !changesLeadTo(items_, items, changes)) {
        return std::nullopt;
    }
    const auto rowOf = [](const SharedRows<OrderItemSummary>& rows, std::int64_t id) {
        return &rows[placeOfId(rows, id)];
    };
    std::vector<RowEdit> edits;
    for (std::int64_t id : changes.removed) {
        edits.push_back({.dropped = rowOf(items_, id)});
    }
    for (std::int64_t id : changes.replaced) {
        edits.push_back({.dropped = rowOf(items_, id), .added = rowOf(items, id)});
    }
    for (std::int64_t id : changes.added) {
        edits.push_back({.added = rowOf(items, id)});
    }
    return edits;
}

std::optional<std::vector<OrderItemsByOrder::RowEdit>> OrderItemsByOrder::editsTo(
    const SharedRows<OrderItemSummary>& items) const {
    std::vector<RowEdit> edits;
    auto before = items_.begin();
    auto after = items.begin();
    // The id of the last row of the newer delivery passed, to check that it is in id order. A run of
    // rows both deliveries share is in order already; only its first and last rows are read.
    std::int64_t lastId = std::numeric_limits<std::int64_t>::min();
    const OrderItemSummary* sharedRunEnd = nullptr;
    while (before != items_.end() || after != items.end()) {
        if (before != items_.end() && after != items.end() && &*before == &*after) {
            if (!sharedRunEnd && after->id <= lastId) {
                return std::nullopt;
            }
            sharedRunEnd = &*after;
            ++before;
            ++after;
            continue;
        }
        if (sharedRunEnd) {
            lastId = sharedRunEnd->id;
            sharedRunEnd = nullptr;
        }
        if (after == items.end() || (before != items_.end() && before->id < after->id)) {
            edits.push_back({.dropped = &*before});
            ++before;
            continue;
        }
        if (after->id <= lastId) {
            return std::nullopt;
        }
        lastId = after->id;
        if (before == items_.end() || after->id < before->id) {
            edits.push_back({.added = &*after});
        } else {
            edits.push_back({.dropped = &*before, .added = &*after});
            ++before;
        }
        ++after;
    }
    return edits;
}

void OrderItemsByOrder::apply(const std::vector<RowEdit>& edits, QSet<std::int64_t>& changed) {
    for (const RowEdit& edit : edits) {
        // A row read again as it was keeps its order's card as it is.
        const bool same = edit.dropped && edit.added && *edit.dropped == *edit.added;
        if (edit.dropped) {
            drop(*edit.dropped);
            if (!same) {
                changed.insert(edit.dropped->orderId);
            }
        }
        if (edit.added) {
            add(*edit.added);
            if (!same) {
                changed.insert(edit.added->orderId);
            }
        }
    }
}

void OrderItemsByOrder::regroup(const SharedRows<OrderItemSummary>& items, Changes& changes) {
    const QHash<std::int64_t, Group> previous = std::exchange(byOrder_, {});
    // Most orders have two or three items; a wrong guess costs one rehash.
    byOrder_.reserve(previous.isEmpty() ? qsizetype(items.size() / 2) : previous.size());
    // An order's items are written together, so they mostly follow one another: their group is
    // looked up once. Held only until the next insertion, which may move every group.
    Group* current = nullptr;
    std::int64_t currentOrderId = 0;
    for (const OrderItemSummary& item : items) {
        if (!current || item.orderId != currentOrderId) {
            current = &byOrder_[item.orderId];
            currentOrderId = item.orderId;
        }
        insertInIdOrder(*current, item);
    }
    if (!taken_) {
        changes.everyOrder = !byOrder_.isEmpty();
        return;
    }
    QSet<std::int64_t>& changed = changes.orderIds;
    for (auto group = byOrder_.cbegin(); group != byOrder_.cend(); ++group) {
        const auto old = previous.constFind(group.key());
        if (old == previous.constEnd() || !sameItems(*old, *group)) {
            changed.insert(group.key());
        }
    }
    for (auto old = previous.cbegin(); old != previous.cend(); ++old) {
        if (!byOrder_.contains(old.key())) {
            changed.insert(old.key());
        }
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
    group.erase(std::remove(group.begin(), group.end(), &item), group.end());
    if (group.empty()) {
        byOrder_.erase(found);
    }
}
