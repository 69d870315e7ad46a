#pragma once

#include "data/AppDatabase.h"
#include "data/CustomerName.h"
#include "data/OrderItemInput.h"
#include "data/ProfileLabel.h"
#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"

#include <cstdint>
#include <optional>
#include <vector>

// Reads, watches and writes orders and their line items. An order is always saved together with its
// items in one transaction, with its total and balance computed here.
class OrdersRepository {
public:
    explicit OrdersRepository(AppDatabase& db) : db_(db) {}

    // Lists hold lean rows; whoever opens one order to change or invoice it reads the whole row.
    LiveQuery<OrderSummary>* watchAllOrders(QObject* owner);
    // Starts the read of every order that watchAllOrders takes, when the shop is large: the first
    // screen shows every order's figures, and the read can run while the window paints its first frame.
    void readAllOrdersAhead();
    LiveQuery<OrderSummary>* watchOrdersOfCustomer(QObject* owner, std::int64_t customerId);
    LiveQuery<OrderSummary>* watchOrdersOfProfile(QObject* owner, std::int64_t profileId);
    std::vector<Order> getOrdersOfProfile(std::int64_t profileId);
    // Every column of the order, or none when there is no such order.
    std::optional<Order> getOrder(std::int64_t orderId);
    // Every column of the orders with those ids that still exist, in the order of the ids.
    std::vector<Order> getOrders(const std::vector<std::int64_t>& orderIds);
    // In id order; after a save only the items it wrote are read. With no ids: delivers one empty list
    // and never runs a statement.
    LiveQuery<OrderItemSummary>* watchItemsOfOrders(QObject* owner, const std::vector<std::int64_t>& orderIds);
    // The names of these customers, in no particular order; run again only when a customer is written.
    LiveQuery<CustomerName>* watchCustomerNames(QObject* owner, std::vector<std::int64_t> customerIds);
    // The labels of the profiles these orders and their items name, in no particular order; run again
    // only when a profile is written: whoever shows the orders asks again when they name others.
    LiveQuery<ProfileLabel>* watchProfileLabelsOfOrders(QObject* owner, std::vector<std::int64_t> orderIds);
    std::vector<OrderItem> getItemsOfOrder(std::int64_t orderId);
    // The line items of the orders from that id on, in id order. After a save only the items it wrote
    // are read.
    LiveQuery<OrderItemSummary>* watchItemsOfOrdersFrom(QObject* owner, std::int64_t firstOrderId);

    // Returns the new order's id.
    std::int64_t createOrderWithItems(const OrdersCompanion& order, const std::vector<OrderItemInput>& items);
    // Saves the items by key: an item whose key is the id of one of the order's items keeps that row
    // (rewritten only where it differs), the others are inserted, and the order's items no key names
    // are deleted.
    void updateOrderWithItems(std::int64_t orderId, const OrdersCompanion& order,
                              const std::vector<OrderItemInput>& items);
    // Deletes the order and its items; its images and invoice files stay.
    void deleteOrder(std::int64_t orderId);

private:
    void itemsOfOrders(const std::vector<std::int64_t>& orderIds, SharedRowsBuilder<OrderItemSummary>& items);
    void insertItems(std::int64_t orderId, const std::vector<OrderItemInput>& items);
    void saveItemsByKey(std::int64_t orderId, const std::vector<OrderItemInput>& items);

    AppDatabase& db_;
};
