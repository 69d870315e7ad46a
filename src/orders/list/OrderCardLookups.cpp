/*
 * Keeps customer names, profile labels and line items in step with the orders last given to
 * showOrders, through one live query for each. A change of orders replaces only the queries it
 * touches. Deliveries land in the maps and item groups the cards read from, and a signal follows
 * when something differs. Items feed back into labels: when a later delivery names other profiles,
 * the labels are asked for again.
 */
#include "orders/list/OrderCardLookups.h"

#include "data/CustomerName.h"
#include "data/OrdersRepository.h"
#include "data/ProfileLabel.h"

#include <algorithm>

namespace {

// Follows the query in place of the one before, which ends, and keeps what it delivers (nothing for a
// failure) in texts by id; then tells that something changed, when it did. Until it delivers, the texts
// before stay. A write of a customer or profile not shown runs the query again and finds the same
// texts: telling then would lay out every card again for nothing.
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

// In id order, without repeats.
std::vector<std::int64_t> distinctIds(std::vector<std::int64_t> ids) {
    std::sort(ids.begin(), ids.end());
    // unique drops only neighbouring repeats, hence the sort: 5, 3, 5 becomes 3, 5, 5 and then 3,
    // 5.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// That id of each order shown, in the orders' order.
std::vector<std::int64_t> idsOf(const std::vector<ShownOrder>& orders, std::int64_t ShownOrder::*id) {
    std::vector<std::int64_t> ids;
    ids.reserve(orders.size());
    for (const ShownOrder& order : orders) {
        ids.push_back(order.*id);
    }
    return ids;
}

}  // namespace

OrderCardLookups::OrderCardLookups(OrdersRepository& orders, Names names, QObject* parent)
    : QObject(parent), orders_(orders), names_(names) {
    // Starts with the items of no orders: a first showOrders with an empty list equals the initial
    // shownOrders_ and returns before asking for anything.
    followItems(orders_.watchItemsOfOrders(this, {}));
}

void OrderCardLookups::showOrders(std::vector<ShownOrder> orders) {
    // Sorted by id, so the comparisons below see a reordered list as the same orders.
    std::sort(orders.begin(), orders.end(), [](const ShownOrder& a, const ShownOrder& b) { return a.id < b.id; });
    if (orders == shownOrders_) {
        return;
    }
    // Both comparisons need the old shownOrders_, so they come before the move. If order 7 goes
    // from profile 2 to 3, sameOrders holds and sameProfiles does not: labels are asked for again
    // and the items query stays.
    const bool sameOrders = std::equal(orders.begin(), orders.end(), shownOrders_.begin(), shownOrders_.end(),
                                       [](const ShownOrder& a, const ShownOrder& b) { return a.id == b.id; });
    const bool sameProfiles =
        std::equal(orders.begin(), orders.end(), shownOrders_.begin(), shownOrders_.end(),
                   [](const ShownOrder& a, const ShownOrder& b) { return a.id == b.id && a.profileId == b.profileId; });
    shownOrders_ = std::move(orders);
    if (names_ == Names::followed) {
        followNames();
    }
    if (!sameProfiles) {
        followLabels();
    }
    if (!sameOrders) {
        followItems(orders_.watchItemsOfOrders(this, idsOf(shownOrders_, &ShownOrder::id)));
    }
}

void OrderCardLookups::followNames() {
    std::vector<std::int64_t> customers = distinctIds(idsOf(shownOrders_, &ShownOrder::customerId));
    // Another order of a customer already named leaves this list as it was and keeps the query.
    if (customers == namedCustomers_) {
        return;
    }
    namedCustomers_ = customers;
    followTexts<CustomerName>(namesQuery_, orders_.watchCustomerNames(this, std::move(customers)), customerNames_,
                              [](const CustomerName& customer) { return customer.fullName; }, this);
}

// Has no check for unchanged ids, unlike followNames: followItems calls it for the same orders
// when their items name other profiles.
void OrderCardLookups::followLabels() {
    followTexts<ProfileLabel>(labelsQuery_,
                              orders_.watchProfileLabelsOfOrders(this, idsOf(shownOrders_, &ShownOrder::id)),
                              profileLabels_, [](const ProfileLabel& profile) { return profile.label; }, this);
}

void OrderCardLookups::followItems(LiveQuery<OrderItemSummary>* query) {
    delete itemsQuery_;
    itemsQuery_ = query;
    itemsFirstDelivery_ = true;
    const auto take = [this](const SharedRows<OrderItemSummary>& rows, const RowChanges& told) {
        // The items are taken in first, as itemProfiles reads them from items_.
        const OrderItemsByOrder::Changes changes = items_.take(rows, told);
        // A first delivery records its profiles even when no item changed, since the orders shown
        // did. Later, items naming 2 and 3 that come to name 4 as well ask for the labels again; a
        // change that leaves 2 and 3 does not.
        if (itemsFirstDelivery_ || !changes.isEmpty()) {
            std::vector<std::int64_t> profiles = itemProfiles();
            if (!itemsFirstDelivery_ && profiles != itemProfiles_) {
                followLabels();
            }
            itemProfiles_ = std::move(profiles);
        }
        itemsFirstDelivery_ = false;
        if (changes.everyOrder) {
            emit itemsOfEveryOrderChanged();
        } else if (!changes.orderIds.isEmpty()) {
            emit itemsChanged(changes.orderIds);
        }
    };
    itemsQuery_->listen(take, [take](std::exception_ptr) { take(SharedRows<OrderItemSummary>(), RowChanges::unknown()); });
}

std::vector<std::int64_t> OrderCardLookups::itemProfiles() const {
    std::vector<std::int64_t> profiles;
    for (const ShownOrder& order : shownOrders_) {
        for (const OrderItemSummary* item : items_.itemsOf(order.id)) {
            if (item->profileId) {
                profiles.push_back(*item->profileId);
            }
        }
    }
    // Sorted and without repeats, so comparing two results tells whether the set of profiles
    // changed, whatever the order of the items.
    return distinctIds(std::move(profiles));
}

// Nothing for a customer not delivered, which differs from a customer whose stored name is empty.
std::optional<QString> OrderCardLookups::customerName(std::int64_t customerId) const {
    const auto found = customerNames_.constFind(customerId);
    return found == customerNames_.constEnd() ? std::nullopt : std::optional<QString>(*found);
}
