/*
 * Builds Order and OrderItem rows in memory, so no database is needed. A test changes the
 * OrderSpec fields it cares about and passes it to makeOrder, and makeItem ties an item to an
 * order by the id alone.
 */
#pragma once

#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"

#include <QDateTime>

#include <optional>

// Order and item rows as the orders repository delivers them, with only the fields the dashboard reads.
struct OrderSpec {
    std::int64_t id = 1;
    QDate placed;  // null: no date placed
    QDate due = QDate(2025, 3, 20);
    std::optional<double> total;
    double balance = 0;
    QString status = QStringLiteral("not started");
    QString garment = QStringLiteral("Baju Kurung");
    double postage = 0;
};

// Each order gets customer 1 and profile 1, so orders differ only in what the spec holds.
inline Order makeOrder(const OrderSpec& spec) {
    Order order;
    order.id = spec.id;
    order.customerId = 1;
    order.profileId = 1;
    order.garmentType = spec.garment;
    // A null QDate is invalid, so datePlaced then keeps its default.
    if (spec.placed.isValid()) {
        order.datePlaced = QDateTime(spec.placed, QTime(10, 0));
    }
    order.dueDate = QDateTime(spec.due, QTime(17, 0));
    order.totalPrice = spec.total;
    order.balance = spec.balance;
    order.postageFee = spec.postage;
    order.status = spec.status;
    return order;
}

inline OrderItem makeItem(std::int64_t orderId, const QString& description, double lineTotal) {
    OrderItem item;
    item.orderId = orderId;
    item.description = description;
    item.lineTotal = lineTotal;
    return item;
}
