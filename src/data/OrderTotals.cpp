#include "data/OrderTotals.h"

#include "platform/core/AppError.h"

#include <cmath>

namespace {

bool isBlank(QChar c) { return c.isSpace() || c == QChar(0xFEFF); }

// Trims white space and byte-order marks from both ends.
QString trimmed(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start])) {
        ++start;
    }
    while (end > start && isBlank(text[end - 1])) {
        --end;
    }
    return text.mid(start, end - start);
}

// A value that is not a number is kept, so the column rules refuse it by name.
double atLeastZero(double value) { return value < 0 ? 0 : value; }

}  // namespace

std::vector<OrderItemInput> normalizeOrderItems(const std::vector<OrderItemInput>& items) {
    std::vector<OrderItemInput> normalized;
    for (const OrderItemInput& item : items) {
        OrderItemInput clean = item;
        clean.description = trimmed(item.description);
        if (clean.description.isEmpty()) {
            continue;
        }
        if (!(item.quantity > 0) && !std::isnan(item.quantity)) {
            clean.quantity = 1;
        }
        clean.unitPrice = atLeastZero(item.unitPrice);
        clean.lineTotal = atLeastZero(item.lineTotal);
        if (trimmed(item.itemType).isEmpty()) {
            clean.itemType = garmentItemType;
        }
        if (item.notes) {
            clean.notes = trimmed(*item.notes);
        }
        normalized.push_back(std::move(clean));
    }
    if (normalized.empty()) {
        throw AppError(QStringLiteral("Order must contain at least one line item"));
    }
    return normalized;
}

OrderTotals computeOrderTotals(const std::vector<OrderItemInput>& items, double postageFee, double deposit) {
    double total = 0.0;
    for (const OrderItemInput& item : items) {
        total += item.lineTotal;
    }
    total += atLeastZero(postageFee);
    const double difference = total - atLeastZero(deposit);
    const double balance = std::isnan(difference) ? INFINITY : atLeastZero(difference);
    return {total, balance};
}

double companionDoubleOrZero(const Value<double>& field) { return field.isPresent() ? field.value() : 0.0; }

OrdersCompanion applyOrderTotals(OrdersCompanion order, const OrderTotals& totals) {
    order.id = Value<std::int64_t>::absent();
    order.totalPrice = std::optional<double>(totals.total);
    order.balance = totals.balance;
    return order;
}

OrderItemsCompanion orderItemCompanion(std::int64_t orderId, const OrderItemInput& item) {
    OrderItemsCompanion row{.orderId = orderId,
                            .itemType = item.itemType,
                            .description = item.description,
                            .quantity = item.quantity,
                            .unitPrice = item.unitPrice,
                            .lineTotal = item.lineTotal};
    if (item.profileId) {
        row.profileId = item.profileId;
    }
    if (item.notes && !item.notes->isEmpty()) {
        row.notes = item.notes;
    }
    return row;
}
