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
        follow<Customer>(customers->watchAllCustomers(this), this, [this](const SharedRows<Customer>& rows) {
            customerNames_.clear();
            customerNames_.reserve(qsizetype(rows.size()));
            for (const Customer& customer : rows) {
                customerNames_.insert(customer.id, customer.fullName);
            }
        });
    }
    follow<MeasurementProfile>(profiles.watchAllProfiles(this), this,
                               [this](const SharedRows<MeasurementProfile>& rows) {
                                   profileLabels_.clear();
                                   profileLabels_.reserve(qsizetype(rows.size()));
                                   for (const MeasurementProfile& profile : rows) {
                                       profileLabels_.insert(profile.id, profile.label);
                                   }
                               });
    followItemsOf({});
}

void OrderCardLookups::followItemsOf(std::vector<std::int64_t> orderIds) {
    std::sort(orderIds.begin(), orderIds.end());
    if (items_ && orderIds == itemOrderIds_) {
        return;
    }
    // The items shown so far stay until the new query delivers, so the cards do not flicker.
    delete items_;
    itemOrderIds_ = std::move(orderIds);
    items_ = orders_.watchItemsOfOrders(this, itemOrderIds_);
    const auto take = [this](const SharedRows<OrderItem>& rows) {
        QHash<std::int64_t, std::vector<OrderItem>> fresh;
        for (const OrderItem& item : rows) {
            fresh[item.orderId].push_back(item);
        }
        // A save touches the items of one order; only its card needs making again.
        QSet<std::int64_t> changedOrders;
        for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
            if (itemsOf(it.key()) != it.value()) {
                changedOrders.insert(it.key());
            }
        }
        for (auto it = itemsByOrder_.cbegin(); it != itemsByOrder_.cend(); ++it) {
            if (!fresh.contains(it.key())) {
                changedOrders.insert(it.key());
            }
        }
        itemsByOrder_ = std::move(fresh);
        emit itemsChanged(changedOrders);
    };
    items_->listen(take, [take](std::exception_ptr) { take(SharedRows<OrderItem>()); });
}

std::optional<QString> OrderCardLookups::customerName(std::int64_t customerId) const {
    const auto found = customerNames_.constFind(customerId);
    return found == customerNames_.constEnd() ? std::nullopt : std::optional<QString>(*found);
}

const std::vector<OrderItem>& OrderCardLookups::itemsOf(std::int64_t orderId) const {
    static const std::vector<OrderItem> none;
    const auto found = itemsByOrder_.constFind(orderId);
    return found == itemsByOrder_.constEnd() ? none : *found;
}
