#include "app/dashboard/ItemsByOrder.h"

#include <algorithm>

namespace {

template <class Run>
bool byOrderId(const Run& a, const Run& b) {
    return a.orderId < b.orderId;
}

}  // namespace

ItemsByOrder::ItemsByOrder(SharedRows<OrderItem> items, const std::vector<std::int64_t>& orderIds)
    : items_(std::move(items)) {
    Q_ASSERT(orderIds.size() == items_.size());
    // Sized once: growing a list this long copies it several times over.
    runs_.reserve(orderIds.size());
    for (std::uint32_t start = 0; start < orderIds.size();) {
        std::uint32_t end = start + 1;
        while (end < orderIds.size() && orderIds[end] == orderIds[start]) {
            ++end;
        }
        runs_.push_back({orderIds[start], start, end});
        start = end;
    }
    if (!std::is_sorted(runs_.begin(), runs_.end(), byOrderId<Run>)) {
        std::stable_sort(runs_.begin(), runs_.end(), byOrderId<Run>);
    }
}

ItemsByOrder::ItemsByOrder(const SharedRows<OrderItem>& items) : ItemsByOrder(items, orderIdsOf(items)) {}

void ItemsByOrder::collect(std::int64_t orderId, std::vector<const OrderItem*>& out) const {
    out.clear();
    const Run key{orderId, 0, 0};
    const auto [first, last] = std::equal_range(runs_.begin(), runs_.end(), key, byOrderId<Run>);
    for (auto run = first; run != last; ++run) {
        for (std::uint32_t i = run->start; i < run->end; ++i) {
            out.push_back(&items_[i]);
        }
    }
}

std::vector<std::int64_t> orderIdsOf(const SharedRows<OrderItem>& items) {
    std::vector<std::int64_t> ids;
    ids.reserve(items.size());
    for (const OrderItem& item : items) {
        ids.push_back(item.orderId);
    }
    return ids;
}
