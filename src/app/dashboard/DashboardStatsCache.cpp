/*
 * Keeps one tally per block of order ids and adds them up into the dashboard's figures. statsOf
 * either sorts all rows into blocks or, when the changes lead on from the rows it saw last, lets
 * followChanges update the touched blocks and drop their tallies. It then tallies the blocks that
 * have none. The blocks keep plain pointers to rows between calls, so those rows have to outlive
 * the call that delivered them.
 */
#include "app/dashboard/DashboardStatsCache.h"

#include "app/dashboard/OrderFacts.h"
#include "data/DataPathSizes.h"
#include "data/schema/LocalTimeCache.h"
#include "data/sql/ChangedRows.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>
#include <set>

namespace {

constexpr int blockShift = DataPathSizes::dashboardBlockIdBits;

// The block is the id without its lowest bits: were the shift 8, ids 0 to 255 would be block 0 and
// id 300 block 1. Negative ids are put in block 0, as they would otherwise turn into huge indexes.
std::size_t blockOf(std::int64_t orderId) { return std::size_t(std::max<std::int64_t>(orderId, 0) >> blockShift); }

bool byItemId(const OrderItemSummary* a, const OrderItemSummary* b) {
    return a->id < b->id;
}

struct ByOrderId {
    bool operator()(const OrderItemSummary* item, std::int64_t orderId) const { return item->orderId < orderId; }
    bool operator()(std::int64_t orderId, const OrderItemSummary* item) const { return orderId < item->orderId; }
    bool operator()(const OrderItemSummary* a, const OrderItemSummary* b) const { return a->orderId < b->orderId; }
};

}  // namespace

// Rows enter the blocks in delivery order. An item goes by its order's id, not its own, so it
// lands in the same block as its order.
void DashboardStatsCache::sortIntoBlocks(const DashboardRows& rows) {
    blocks_.clear();
    std::uint32_t factIndex = 0;
    for (const OrderSummary& order : rows.orders) {
        Rows& block = blockOfOrder(order.id).rows;
        block.orders.push_back(&order);
        block.factIndexes.push_back(factIndex++);
    }
    for (const OrderItemSummary& item : rows.items) {
        blockOfOrder(item.orderId).rows.items.push_back(&item);
    }
}

// Grows the list up to the block asked for, leaving empty blocks for gaps in the ids. Growing can
// move the blocks, so a reference from an earlier call must not be used after another one.
DashboardStatsCache::Block& DashboardStatsCache::blockOfOrder(std::int64_t orderId) {
    const std::size_t block = blockOf(orderId);
    if (block >= blocks_.size()) {
        blocks_.resize(block + 1);
    }
    return blocks_[block];
}

// Old items are taken out before new ones are put in, and only then are the orders of the touched
// blocks read again. Blocks that are not touched keep both their rows and their tally.
void DashboardStatsCache::followChanges(const DashboardRows& rows) {
    const RowChanges& orders = rows.orderChanges;
    const RowChanges& items = rows.itemChanges;
    std::set<std::size_t> touched;
    for (const std::vector<std::int64_t>* ids : {&orders.added, &orders.replaced, &orders.removed}) {
        for (std::int64_t id : *ids) {
            // Called only to make the block exist, since the last loop indexes blocks_ directly.
            blockOfOrder(id);
            touched.insert(blockOf(id));
        }
    }
    // Items leave the block they were in (a rewritten item may belong to another order now) and join
    // the one they are in.
    for (const std::vector<std::int64_t>* ids : {&items.replaced, &items.removed}) {
        for (std::int64_t id : *ids) {
            // Looked up in items_, the rows of the call before: the block holds that pointer, and
            // the old row still names the order the item belonged to. If an item moves from one
            // order to another, both blocks end up in the touched set.
            const OrderItemSummary* item = &items_[placeOfId(items_, id)];
            std::vector<const OrderItemSummary*>& blockItems = blockOfOrder(item->orderId).rows.items;
            blockItems.erase(std::find(blockItems.begin(), blockItems.end(), item));
            touched.insert(blockOf(item->orderId));
        }
    }
    for (const std::vector<std::int64_t>* ids : {&items.added, &items.replaced}) {
        for (std::int64_t id : *ids) {
            const OrderItemSummary* item = &rows.items[placeOfId(rows.items, id)];
            std::vector<const OrderItemSummary*>& blockItems = blockOfOrder(item->orderId).rows.items;
            // Inserting by item id keeps the block's items in id order without sorting them again.
            blockItems.insert(std::upper_bound(blockItems.begin(), blockItems.end(), item, byItemId), item);
            touched.insert(blockOf(item->orderId));
        }
    }
    for (std::size_t block : touched) {
        takeOrdersOfBlock(block, rows);
        // An empty tally is the sign for statsOf to count the block again.
        blocks_[block].tally.reset();
    }
}

void DashboardStatsCache::takeOrdersOfBlock(std::size_t block, const DashboardRows& rows) {
    const auto firstId = std::int64_t(block) << blockShift;
    // Block 0 starts at the first row rather than at id 0, so that negative ids are included just
    // as in blockOf.
    const std::size_t first = block == 0 ? 0 : placeOfId(rows.orders, firstId);
    const std::size_t end = placeOfId(rows.orders, firstId + (std::int64_t(1) << blockShift));
    Rows& blockRows = blocks_[block].rows;
    blockRows.orders.clear();
    std::transform(rows.orders.begin() + std::ptrdiff_t(first), rows.orders.begin() + std::ptrdiff_t(end),
                   std::back_inserter(blockRows.orders), [](const OrderSummary& order) { return &order; });
    blockRows.factIndexes.resize(end - first);
    // Facts stand at the same places as their orders, so a block covering rows 40 to 42 gets the
    // indexes 40, 41 and 42. They are renewed with the orders because rows added or removed shift
    // the places.
    std::iota(blockRows.factIndexes.begin(), blockRows.factIndexes.end(), std::uint32_t(first));
}

DashboardTally DashboardStatsCache::tallyOf(const Rows& rows, const FactsList<OrderFacts>& facts) const {
    DashboardTally tally(period_);
    // A copy, because the sort below goes by order id while the block's own list has to stay in
    // item id order for followChanges.
    std::vector<const OrderItemSummary*> items = rows.items;
    // Items are mostly saved with their order, so in id order they are already in order id order.
    if (!std::is_sorted(items.begin(), items.end(), ByOrderId())) {
        // Stable, so the items of one order keep their order among themselves.
        std::stable_sort(items.begin(), items.end(), ByOrderId());
    }
    std::vector<const OrderItemSummary*> orderItems;
    // The orders come in id order from a query of the table, so one walk pairs each with its items;
    // an order out of that order is searched for.
    auto first = items.cbegin();
    std::int64_t lastId = std::numeric_limits<std::int64_t>::min();
    for (std::size_t i = 0; i < rows.orders.size(); ++i) {
        const OrderSummary& order = *rows.orders[i];
        if (order.id < lastId) {
            first = std::lower_bound(items.cbegin(), items.cend(), order.id, ByOrderId());
        }
        lastId = order.id;
        // Passes over items whose order is not in the block.
        while (first != items.cend() && (*first)->orderId < order.id) {
            ++first;
        }
        auto last = first;
        while (last != items.cend() && (*last)->orderId == order.id) {
            ++last;
        }
        // The vector is reused from order to order, which saves an allocation each time. An order
        // without items gets an empty list.
        orderItems.assign(first, last);
        tally.add(order, facts[rows.factIndexes[i]], orderItems);
        first = last;
    }
    return tally;
}

DashboardStats DashboardStatsCache::statsOf(const DashboardRows& rows, const DashboardPeriod& period) {
    Q_ASSERT(rows.facts.size() == rows.orders.size());
    const std::uint64_t zoneGeneration = LocalTimeCache::current().zoneGeneration();
    // A tally holds for one period only, and the local day of an order depends on the time zone,
    // so a change of either makes every block useless.
    if (!(period == period_) || zoneGeneration != zoneGeneration_) {
        blocks_.clear();
        period_ = period;
        zoneGeneration_ = zoneGeneration;
    }
    // Both deliveries must follow directly on the ones remembered; if either does not, its list of
    // changes is incomplete for these blocks and everything is sorted anew.
    if (!blocks_.empty() && rows.orderChanges.leadFrom(ordersDelivery_) && rows.itemChanges.leadFrom(itemsDelivery_)) {
        followChanges(rows);
    } else {
        sortIntoBlocks(rows);
    }
    // Starts from zero and adds the blocks in index order each time, so sums are never corrected
    // by subtraction and no rounding error builds up from one save to the next.
    DashboardTally total(period_);
    for (Block& block : blocks_) {
        if (!block.tally) {
            block.tally = tallyOf(block.rows, rows.facts);
        }
        total.add(*block.tally);
    }
    // Replaced only at the end, since followChanges needs the earlier items. The delivery numbers
    // are stored with the rows they belong to, for the check at the next call.
    orders_ = rows.orders;
    items_ = rows.items;
    ordersDelivery_ = rows.orderChanges.delivery;
    itemsDelivery_ = rows.itemChanges.delivery;
    return total.stats();
}
