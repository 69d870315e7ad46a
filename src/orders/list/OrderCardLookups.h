#pragma once

#include "data/OrderItemsByOrder.h"
#include "data/OrderLines.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class OrdersRepository;
struct CustomerName;
struct ProfileLabel;
template <class Row>
class LiveQuery;

// What a card reads of its order to find the rest: the order's own id, its customer and its profile.
struct ShownOrder {
    std::int64_t id = 0;
    std::int64_t customerId = 0;
    std::int64_t profileId = 0;

    bool operator==(const ShownOrder&) const = default;
};

// What an order card shows besides its order, followed live: the names of the orders' customers, the
// labels of the profiles they and their items name, and their line items; all of the orders shown (a
// list of a few orders, or the cards a long list has laid out so far: reading every name and label or
// grouping every item of a large shop costs more than opening the list). Names and labels are read
// again only when a customer or profile is written, or when the orders or their items name others: a
// save of another order reads neither.
// Until a query has delivered, or after it failed, its part counts as empty; while the queries for
// other orders run, what the ones before delivered stays, so the cards do not flicker.
class OrderCardLookups : public QObject {
    Q_OBJECT
public:
    // Whether the customers' names are followed: a customer's own orders know their customer.
    enum class Names { followed, none };

    OrderCardLookups(OrdersRepository& orders, Names names, QObject* parent);

    // The orders whose names, labels and items are followed from now on, as they are now: the caller
    // tells again when one of them names another customer or profile. The same orders in any order keep
    // the queries.
    void showOrders(std::vector<ShownOrder> orders);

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
    void followNames();
    void followLabels();
    // The profiles the items of the orders shown name, in id order.
    std::vector<std::int64_t> itemProfiles() const;

    OrdersRepository& orders_;
    Names names_;
    ProfileLabels customerNames_;
    ProfileLabels profileLabels_;
    OrderItemsByOrder items_;
    std::vector<ShownOrder> shownOrders_;
    // In id order, as the names were asked for.
    std::vector<std::int64_t> namedCustomers_;
    // The labels are asked for with the orders and read their items' profiles as the items' first
    // delivery finds them; after that, only items naming other profiles ask again.
    bool itemsFirstDelivery_ = true;
    std::vector<std::int64_t> itemProfiles_;
    LiveQuery<OrderItemSummary>* itemsQuery_ = nullptr;
    LiveQuery<CustomerName>* namesQuery_ = nullptr;
    LiveQuery<ProfileLabel>* labelsQuery_ = nullptr;
};
