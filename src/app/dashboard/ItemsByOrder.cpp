#include "app/dashboard/ItemsByOrder.h"

#include <algorithm>
#include <iterator>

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
    sortRuns();
}

void ItemsByOrder::sortRuns() {
    // The items a save wrote again come last, under new ids, out of place in a list otherwise in order:
    // only those few are sorted, then merged in. Of runs with one order id, those kept in place come
    // first in the list, so the merge keeps list order as a stable sort would.
    if (std::is_sorted(runs_.begin(), runs_.end(), byOrderId<Run>)) {
        return;
    }
    std::vector<Run> inPlace;
    std::vector<Run> displaced;
    inPlace.reserve(runs_.size());
    for (const Run& run : runs_) {
        (inPlace.empty() || inPlace.back().orderId <= run.orderId ? inPlace : displaced).push_back(run);
    }
    std::stable_sort(displaced.begin(), displaced.end(), byOrderId<Run>);
    runs_.clear();
    std::merge(inPlace.begin(), inPlace.end(), displaced.begin(), displaced.end(), std::back_inserter(runs_),
               byOrderId<Run>);
}

ItemsByOrder::ItemsByOrder(const SharedRows<OrderItem>& items) : ItemsByOrder(items, orderIdsOf(items)) {}

std::size_t ItemsByOrder::collect(std::int64_t orderId, std::vector<const OrderItem*>& out, std::size_t from) const {
    out.clear();
    const Run key{orderId, 0, 0};
    auto begin = runs_.begin();
    if (from < runs_.size() && !byOrderId(key, runs_[from])) {
        // Orders asked for in id order lie close ahead: step out from the last place, then search there.
        begin += std::ptrdiff_t(from);
        std::size_t step = 1;
        while (std::size_t(runs_.end() - begin) > step && byOrderId(begin[std::ptrdiff_t(step)], key)) {
            begin += std::ptrdiff_t(step);
            step *= 2;
        }
    }
    const auto [first, last] = std::equal_range(begin, runs_.end(), key, byOrderId<Run>);
    for (auto run = first; run != last; ++run) {
        for (std::uint32_t i = run->start; i < run->end; ++i) {
            out.push_back(&items_[i]);
        }
    }
    return std::size_t(last - runs_.begin());
}

std::vector<std::int64_t> orderIdsOf(const SharedRows<OrderItem>& items) {
    std::vector<std::int64_t> ids;
    ids.reserve(items.size());
    for (const OrderItem& item : items) {
        ids.push_back(item.orderId);
    }
    return ids;
}
