#pragma once

#include "data/OrderLines.h"
#include "data/tables/OrderItemsTable.h"

#include <QHash>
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
// labels and the line items of the orders shown. Until a query has delivered, or after it failed, its
// part counts as empty.
class OrderCardLookups : public QObject {
    Q_OBJECT
public:
    // Without customers, no names are followed (a customer's own orders know their customer).
    OrderCardLookups(CustomersRepository* customers, MeasurementProfilesRepository& profiles,
                     OrdersRepository& orders, QObject* parent);

    // Follows the items of these orders from now on; the same set, in any order, keeps its query.
    void followItemsOf(std::vector<std::int64_t> orderIds);

    std::optional<QString> customerName(std::int64_t customerId) const;
    // The labels as stored, by profile id.
    const ProfileLabels& profileLabels() const { return profileLabels_; }
    // In the order the query delivered them.
    const std::vector<OrderItem>& itemsOf(std::int64_t orderId) const;

signals:
    // Names or labels changed (or arrived): any card may read differently.
    void changed();
    // Only the items of these orders changed.
    void itemsChanged(const QSet<std::int64_t>& orderIds);

private:
    OrdersRepository& orders_;
    ProfileLabels customerNames_;
    ProfileLabels profileLabels_;
    QHash<std::int64_t, std::vector<OrderItem>> itemsByOrder_;
    std::vector<std::int64_t> itemOrderIds_;
    LiveQuery<OrderItem>* items_ = nullptr;
};
