#include "orders/list/OrderCardLookups.h"

#include "data/CustomerName.h"
#include "data/OrdersRepository.h"
#include "data/ProfileLabel.h"

#include <algorithm>

namespace {

// Follows the query in place of the one before, which ends, and keeps what it delivers (nothing for a
// failure) in texts by id; then tells that something changed, when it did. Until it delivers, the texts
// before stay. Every save of an order runs the query again, and mostly finds the same texts: telling
// then would lay out every card again for nothing.
template <class Row, class Text>
void followTexts(LiveQuery<Row>*& followed, LiveQuery<Row>* query, ProfileLabels& texts, Text textOf,
                 OrderCardLookups* lookups) {
    delete followed;
    followed = query;
    const auto take = [&texts, textOf, lookups](const SharedRows<Row>& rows) {
        ProfileLabels fresh;
        fresh.reserve(qsizetype(rows.size()));
        for (const Row& row : rows) {
            fresh.insert(row.id, textOf(row));
        }
        if (fresh != texts) {
            texts = std::move(fresh);
            emit lookups->changed();
        }
    };
    query->listen(take, [take](std::exception_ptr) { take(SharedRows<Row>()); });
}

}  // namespace

OrderCardLookups::OrderCardLookups(OrdersRepository& orders, Names names, QObject* parent)
    : QObject(parent), orders_(orders), names_(names) {
    followItems(orders_.watchItemsOfOrders(this, {}));
}

void OrderCardLookups::showOrders(std::vector<std::int64_t> orderIds) {
    std::sort(orderIds.begin(), orderIds.end());
    if (orderIds == shownOrderIds_) {
        return;
    }
    shownOrderIds_ = std::move(orderIds);
    if (names_ == Names::followed) {
        followTexts<CustomerName>(namesQuery_, orders_.watchCustomerNamesOfOrders(this, shownOrderIds_),
                                  customerNames_, [](const CustomerName& customer) { return customer.fullName; },
                                  this);
    }
    followTexts<ProfileLabel>(labelsQuery_, orders_.watchProfileLabelsOfOrders(this, shownOrderIds_),
                              profileLabels_, [](const ProfileLabel& profile) { return profile.label; }, this);
    followItems(orders_.watchItemsOfOrders(this, shownOrderIds_));
}

void OrderCardLookups::followItems(LiveQuery<OrderItemSummary>* query) {
    delete itemsQuery_;
    itemsQuery_ = query;
    const auto take = [this](const SharedRows<OrderItemSummary>& rows, const RowChanges& told) {
        const OrderItemsByOrder::Changes changes = items_.take(rows, told);
        if (changes.everyOrder) {
            emit itemsOfEveryOrderChanged();
        } else if (!changes.orderIds.isEmpty()) {
            emit itemsChanged(changes.orderIds);
        }
    };
    itemsQuery_->listen(take, [take](std::exception_ptr) { take(SharedRows<OrderItemSummary>(), RowChanges::unknown()); });
}

std::optional<QString> OrderCardLookups::customerName(std::int64_t customerId) const {
    const auto found = customerNames_.constFind(customerId);
    return found == customerNames_.constEnd() ? std::nullopt : std::optional<QString>(*found);
}
