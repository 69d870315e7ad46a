#include "orders/list/OrderCardLookups.h"

#include "data/CustomersRepository.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"

#include <algorithm>

namespace {

// Delivers each result, or an empty one for a failure, and then tells that something changed.
template <class Row, class Take>
void follow(LiveQuery<Row>* query, OrderCardLookups* lookups, Take take) {
    query->listen(
        [lookups, take](const SharedRows<Row>& rows) {
            take(rows);
            emit lookups->changed();
        },
        [lookups, take](std::exception_ptr) {
            take(SharedRows<Row>());
            emit lookups->changed();
        });
}

}  // namespace

OrderCardLookups::OrderCardLookups(CustomersRepository* customers, MeasurementProfilesRepository& profiles,
                                   OrdersRepository& orders, QObject* parent)
    : QObject(parent), orders_(orders) {
    if (customers) {
        const auto takeNames = [this](const SharedRows<CustomerName>& rows) {
            customerNames_.clear();
            customerNames_.reserve(qsizetype(rows.size()));
            for (const CustomerName& customer : rows) {
                customerNames_.insert(customer.id, customer.fullName);
            }
        };
        follow<CustomerName>(customers->watchCustomerNames(this), this, takeNames);
    }
    follow<ProfileLabel>(profiles.watchProfileLabels(this), this, [this](const SharedRows<ProfileLabel>& rows) {
        profileLabels_.clear();
        profileLabels_.reserve(qsizetype(rows.size()));
        for (const ProfileLabel& profile : rows) {
            profileLabels_.insert(profile.id, profile.label);
        }
    });
    followItems(orders_.watchItemsOfOrders(this, {}));
}

void OrderCardLookups::showOrders(std::vector<std::int64_t> orderIds) {
    std::sort(orderIds.begin(), orderIds.end());
    if (orderIds == shownOrderIds_) {
        return;
    }
    shownOrderIds_ = std::move(orderIds);
    // The items shown so far stay until the new query delivers, so the cards do not flicker.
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
