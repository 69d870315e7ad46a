#include "app/dashboard/DashboardStatsCache.h"

#include "app/dashboard/OrderFacts.h"
#include "data/schema/LocalTimeCache.h"
#include "data/sql/ChangedRows.h"

#include <algorithm>

namespace {

// 4,096 ids a block: a save tallies a few thousand orders again, and adding up the blocks of 200,000
// orders is a few dozen additions.
constexpr int blockShift = 12;

std::size_t blockOf(std::int64_t orderId) { return std::size_t(std::max<std::int64_t>(orderId, 0) >> blockShift); }

// More rows written than a save writes: sorting every row into its block is as quick.
constexpr std::size_t maxFollowedEdits = 64;

bool byItemId(const OrderItem* a, const OrderItem* b) {
    return a->id < b->id;
}

struct ByOrderId {
    bool operator()(const OrderItem* item, std::int64_t orderId) const { return item->orderId < orderId; }
    bool operator()(std::int64_t orderId, const OrderItem* item) const { return orderId < item->orderId; }
    bool operator()(const OrderItem* a, const OrderItem* b) const { return a->orderId < b->orderId; }
};

}  // namespace

void DashboardStatsCache::sortIntoBlocks(const DashboardRows& rows) {
    const SharedRows<Order>& orders = rows.orders;
    const SharedRows<OrderItem>& items = rows.items;
    for (Rows& block : fresh_) {
        block.orders.clear();
        block.factIndexes.clear();
        block.items.clear();
    }
    const auto rowsOf = [this](std::int64_t orderId) -> Rows& {
        const std::size_t block = blockOf(orderId);
        if (block >= fresh_.size()) {
            fresh_.resize(block + 1);
        }
        return fresh_[block];
    };
    for (std::size_t i = 0; i < orders.size(); ++i) {
        Rows& block = rowsOf(orders[i].id);
        block.orders.push_back(orders.pointers()[i]);
        block.factIndexes.push_back(std::uint32_t(i));
    }
    for (const OrderItem* item : items.pointers()) {
        rowsOf(item->orderId).items.push_back(item);
    }
}

bool DashboardStatsCache::followWrites(const DashboardRows& rows) {
    const std::vector<const Order*>& ordersBefore = orders_.pointers();
    const std::vector<const Order*>& orders = rows.orders.pointers();
    if (orders.size() != ordersBefore.size()) {
        return false;
    }
    std::vector<std::size_t> rewritten;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        if (orders[i] != ordersBefore[i]) {
            if (orders[i]->id != ordersBefore[i]->id || rewritten.size() == maxFollowedEdits) {
                return false;
            }
            rewritten.push_back(i);
        }
    }
    std::vector<const OrderItem*> dropped;
    std::vector<const OrderItem*> added;
    if (!itemEdits(rows.items, dropped, added)) {
        return false;
    }
    const auto inBlocks = [this](const OrderItem* item) { return blockOf(item->orderId) < blocks_.size(); };
    if (!std::all_of(dropped.begin(), dropped.end(), inBlocks) ||
        !std::all_of(added.begin(), added.end(), inBlocks)) {
        return false;
    }
    for (std::size_t i : rewritten) {
        Block& block = blocks_[blockOf(orders[i]->id)];
        const auto place = std::find(block.rows.factIndexes.begin(), block.rows.factIndexes.end(), i);
        block.rows.orders[std::size_t(place - block.rows.factIndexes.begin())] = orders[i];
        block.tally.reset();
    }
    for (const OrderItem* item : dropped) {
        Block& block = blocks_[blockOf(item->orderId)];
        block.rows.items.erase(std::find(block.rows.items.begin(), block.rows.items.end(), item));
        block.tally.reset();
    }
    for (const OrderItem* item : added) {
        Block& block = blocks_[blockOf(item->orderId)];
        block.rows.items.insert(
            std::upper_bound(block.rows.items.begin(), block.rows.items.end(), item, byItemId), item);
        block.tally.reset();
    }
    return true;
}

bool DashboardStatsCache::itemEdits(const SharedRows<OrderItem>& items,
                                    std::vector<const OrderItem*>& dropped,
                                    std::vector<const OrderItem*>& added) const {
    if (!itemsInIdOrder_) {
        return false;
    }
    const std::vector<const OrderItem*>& before = items_.pointers();
    const std::vector<const OrderItem*>& after = items.pointers();
    std::size_t old = 0;
    std::size_t now = 0;
    while (old < before.size() || now < after.size()) {
        // Rows both deliveries share keep the order they had: only the others are read.
        if (old < before.size() && now < after.size() && before[old] == after[now]) {
            ++old;
            ++now;
            continue;
        }
        const bool takeOld =
            old < before.size() && (now == after.size() || before[old]->id <= after[now]->id);
        const bool takeNow =
            now < after.size() && (old == before.size() || after[now]->id <= before[old]->id);
        if (takeNow) {
            // A new row keeps the newer delivery in id order, or the blocks' items could not follow it.
            if ((now > 0 && after[now - 1]->id >= after[now]->id) ||
                (now + 1 < after.size() && after[now + 1]->id <= after[now]->id)) {
                return false;
            }
            added.push_back(after[now++]);
        }
        if (takeOld) {
            dropped.push_back(before[old++]);
        }
        if (dropped.size() + added.size() > maxFollowedEdits) {
            return false;
        }
    }
    return true;
}

DashboardTally DashboardStatsCache::tallyOf(const Rows& rows, const std::vector<OrderFacts>& facts) const {
    DashboardTally tally(period_);
    std::vector<const OrderItem*> items = rows.items;
    std::stable_sort(items.begin(), items.end(), ByOrderId());
    std::vector<const OrderItem*> orderItems;
    for (std::size_t i = 0; i < rows.orders.size(); ++i) {
        const Order& order = *rows.orders[i];
        const auto [first, last] = std::equal_range(items.begin(), items.end(), order.id, ByOrderId());
        orderItems.assign(first, last);
        tally.add(order, facts[rows.factIndexes[i]], orderItems);
    }
    return tally;
}

DashboardStats DashboardStatsCache::statsOf(const DashboardRows& rows, const DashboardPeriod& period) {
    Q_ASSERT(rows.facts.size() == rows.orders.size());
    const std::uint64_t zoneGeneration = LocalTimeCache::current().zoneGeneration();
    if (!(period == period_) || zoneGeneration != zoneGeneration_) {
        blocks_.clear();
        period_ = period;
        zoneGeneration_ = zoneGeneration;
    }
    if (blocks_.empty() || !followWrites(rows)) {
        itemsInIdOrder_ = isInIdOrder(rows.items);
        sortIntoBlocks(rows);
        blocks_.resize(fresh_.size());
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            Block& block = blocks_[b];
            if (!block.tally || !block.rows.sameRows(fresh_[b])) {
                std::swap(block.rows, fresh_[b]);
                block.tally.reset();
            } else {
                // The facts' places may have moved with rows added or removed before the block.
                std::swap(block.rows.factIndexes, fresh_[b].factIndexes);
            }
        }
    }
    DashboardTally total(period_);
    for (Block& block : blocks_) {
        if (!block.tally) {
            block.tally = tallyOf(block.rows, rows.facts);
        }
        total.add(*block.tally);
    }
    orders_ = rows.orders;
    items_ = rows.items;
    return total.stats();
}
