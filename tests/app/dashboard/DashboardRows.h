/*
 * Builds dashboard test rows from a struct with defaults, so a test names just the fields it cares
 * about. makeWholeOrder fills a full Order, and makeOrder turns that into the summary the figures
 * are worked out from. makeItem stands apart and does not set the item's id, so a caller that
 * needs one must assign it.
 */
#pragma once

#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"

#include <QDateTime>

#include <optional>

// Order and item rows as the orders repository delivers them, with only the fields the dashboard reads.
struct WantedOrder {
    std::int64_t id = 1;
    QDate placed;  // null: no date placed
    QDate due = QDate(2025, 3, 20);
    std::optional<double> total;
    double balance = 0;
    QString status = QStringLiteral("not started");
    QString garment = QStringLiteral("Baju Kurung");
    double postage = 0;
};

inline Order makeWholeOrder(const WantedOrder& wanted) {
    Order order;
    order.id = wanted.id;
    order.customerId = 1;
    order.profileId = 1;
    order.garmentType = wanted.garment;
    // Left unset for a null date, which makes the due date decide the order's period.
    if (wanted.placed.isValid()) {
        order.datePlaced = QDateTime(wanted.placed, QTime(10, 0));
    }
    order.dueDate = QDateTime(wanted.due, QTime(17, 0));
    order.totalPrice = wanted.total;
    order.balance = wanted.balance;
    order.postageFee = wanted.postage;
    order.status = wanted.status;
    return order;
}

inline OrderSummary makeOrder(const WantedOrder& wanted) {
    return OrderSummary::of(makeWholeOrder(wanted));
}

inline OrderItemSummary makeItem(std::int64_t orderId, const QString& description, double lineTotal) {
    OrderItemSummary item;
    item.orderId = orderId;
    item.description = description;
    item.lineTotal = lineTotal;
    return item;
}
