#include "app/dashboard/DashboardStatsCache.h"

#include "app/dashboard/OrderFacts.h"
#include "data/schema/LocalTimeCache.h"

#include <algorithm>

namespace {

// 4,096 ids a block: a save tallies a few thousand orders again, and adding up the blocks of 200,000
// orders is a few dozen additions.
constexpr int blockShift = 12;

std::size_t blockOf(std::int64_t orderId) { return std::size_t(std::max<std::int64_t>(orderId, 0) >> blockShift); }

struct ByOrderId {
    bool operator()(const OrderItem* item, std::int64_t orderId) const { return item->orderId < orderId; }
    bool operator()(std::int64_t orderId, const OrderItem* item) const { return orderId < item->orderId; }
    bool operator()(const OrderItem* a, const OrderItem* b) const { return a->orderId < b->orderId; }
};

}  // namespace

std::vector<std::int64_t> orderIdsOf(const SharedRows<OrderItem>& items) {
    std::vector<std::int64_t> ids;
    ids.reserve(items.size());
    for (const OrderItem& item : items) {
        ids.push_back(item.orderId);
    }
    return ids;
}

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
    for (std::size_t i = 0; i < items.size(); ++i) {
        rowsOf(rows.itemOrderIds[i]).items.push_back(items.pointers()[i]);
    }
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
    Q_ASSERT(rows.facts.size() == rows.orders.size() && rows.itemOrderIds.size() == rows.items.size());
    const std::uint64_t zoneGeneration = LocalTimeCache::current().zoneGeneration();
    if (!(period == period_) || zoneGeneration != zoneGeneration_) {
        blocks_.clear();
        period_ = period;
        zoneGeneration_ = zoneGeneration;
    }
    sortIntoBlocks(rows);
    blocks_.resize(fresh_.size());
    DashboardTally total(period_);
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        Block& block = blocks_[b];
        if (!block.tally || !block.rows.sameRows(fresh_[b])) {
            std::swap(block.rows, fresh_[b]);
            block.tally = tallyOf(block.rows, rows.facts);
        } else {
            // The facts' places may have moved with rows added or removed before the block.
            std::swap(block.rows.factIndexes, fresh_[b].factIndexes);
        }
        total.add(*block.tally);
    }
    orders_ = rows.orders;
    items_ = rows.items;
    return total.stats();
}
