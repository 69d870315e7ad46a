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

// What an order card shows besides its order, followed live: the names of the orders' customers, the
// labels of the profiles they and their items name, and their line items; all of the orders shown (a
// list of a few orders, or the cards a long list has laid out so far: reading every name and label or
// grouping every item of a large shop costs more than opening the list). Until a query has delivered,
// or after it failed, its part counts as empty; while the queries for other orders run, what the ones
// before delivered stays, so the cards do not flicker.
class OrderCardLookups : public QObject {
    Q_OBJECT
public:
    // Whether the customers' names are followed: a customer's own orders know their customer.
    enum class Names { followed, none };

    OrderCardLookups(OrdersRepository& orders, Names names, QObject* parent);

    // The orders whose names, labels and items are followed from now on. The same set in any order keeps
    // the queries, which follow the orders' own saves.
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
    Names names_;
    ProfileLabels customerNames_;
    ProfileLabels profileLabels_;
    OrderItemsByOrder items_;
    std::vector<std::int64_t> shownOrderIds_;
    LiveQuery<OrderItemSummary>* itemsQuery_ = nullptr;
    LiveQuery<CustomerName>* namesQuery_ = nullptr;
    LiveQuery<ProfileLabel>* labelsQuery_ = nullptr;
};
