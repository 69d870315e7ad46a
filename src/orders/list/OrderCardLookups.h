#pragma once

#include "data/OrderItemsByOrder.h"
#include "data/OrderLines.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class CustomersRepository;
class MeasurementProfilesRepository;
class OrdersRepository;
template <class Row>
class LiveQuery;

// What an order card shows besides its order, followed live: the customers' names, the profiles'
// labels and the line items of the orders shown (a list of a few orders, or the cards a long list has
// laid out so far: grouping every item of a large shop by order, even from rows held already, costs
// more than opening the list). Until a query has delivered, or after it failed, its part counts as
// empty.
class OrderCardLookups : public QObject {
    Q_OBJECT
public:
    // Without customers, no names are followed (a customer's own orders know their customer).
    OrderCardLookups(CustomersRepository* customers, MeasurementProfilesRepository& profiles,
                     OrdersRepository& orders, QObject* parent);

    // The orders whose items are followed from now on. The same set in any order keeps its query.
    void showOrders(std::vector<std::int64_t> orderIds);

    std::optional<QString> customerName(std::int64_t customerId) const;
    // The labels as stored, by profile id.
    const ProfileLabels& profileLabels() const { return profileLabels_; }
    // In id order; valid until the next itemsChanged.
    OrderItemRefs itemsOf(std::int64_t orderId) const { return items_.itemsOf(orderId); }

signals:
    // Names or labels changed (or arrived): any card may read differently.
    void changed();
    // Only the items of these orders changed.
    void itemsChanged(const QSet<std::int64_t>& orderIds);
    // The items of every order arrived at once.
    void itemsOfEveryOrderChanged();

private:
    void followItems(LiveQuery<OrderItemSummary>* query);

    OrdersRepository& orders_;
    ProfileLabels customerNames_;
    ProfileLabels profileLabels_;
    OrderItemsByOrder items_;
    std::vector<std::int64_t> shownOrderIds_;
    LiveQuery<OrderItemSummary>* itemsQuery_ = nullptr;
};
