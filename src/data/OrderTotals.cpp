/*
 * Does the arithmetic of an order and prepares its rows for storage, without touching the
 * database. For a save, the items pass through normalizeOrderItems, then savedOrderAmounts,
 * computeOrderTotals and applyOrderTotals; orderItemCompanion makes the item rows. A stored order
 * enters through storedOrderAmounts instead and ends in the same computation. Values that are not
 * numbers are passed along on purpose rather than turned into 0.
 */
#include "data/OrderTotals.h"

#include "platform/core/AppError.h"

#include <cmath>

namespace {

// isSpace does not count the byte-order mark as white space, so it is tested for by itself.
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

// A value that is not a number fails the comparison and comes back unchanged.
double atLeastZero(double value) { return value < 0 ? 0 : value; }

std::optional<double> presentValue(const Value<double>& field) {
    return field.isPresent() ? std::optional<double>(field.value()) : std::nullopt;
}

}  // namespace

std::vector<OrderItemInput> normalizeOrderItems(const std::vector<OrderItemInput>& items) {
    std::vector<OrderItemInput> normalized;
    for (const OrderItemInput& item : items) {
        OrderItemInput clean = item;
        clean.description = trimmed(item.description);
        if (clean.description.isEmpty()) {
            continue;
        }
        // Quantities of 0 or -2 become 1. The second test is needed because a value that is not a
        // number also fails "greater than 0" and would otherwise be replaced.
        if (!(item.quantity > 0) && !std::isnan(item.quantity)) {
            clean.quantity = 1;
        }
        clean.unitPrice = atLeastZero(item.unitPrice);
        // The line total is taken as given, not worked out again from quantity and unit price.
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

OrderTotals computeOrderTotals(const OrderAmounts& amounts) {
    double total = 0.0;
    if (amounts.lineTotals.empty()) {
        total = amounts.storedTotal.value_or(0);
    } else {
        for (const double lineTotal : amounts.lineTotals) {
            total += lineTotal;
        }
        total += countedAmount(amounts.postageFee.value_or(0));
    }
    // With line totals 100 and 50, postage 10 and deposit 200, the total is 160 and the difference
    // -40, so the balance is 0.
    const double difference = total - countedAmount(amounts.deposit.value_or(0));
    // The test has to come before the clamp, which would let a value that is not a number through.
    const double balance = std::isnan(difference) ? INFINITY : atLeastZero(difference);
    return {total, balance};
}

double countedAmount(double amount) { return atLeastZero(amount); }

OrderAmounts storedOrderAmounts(const OrderSummary& order) {
    return {.postageFee = order.postageFee, .deposit = order.deposit, .storedTotal = order.totalPrice};
}

double storedItemsPrice(const OrderSummary& order) {
    // A stored total of 120 with postage 10 gives 110.
    return atLeastZero(order.totalPrice.value_or(0) - countedAmount(order.postageFee));
}

OrderAmounts savedOrderAmounts(const OrdersCompanion& order, const std::vector<OrderItemInput>& items) {
    // storedTotal stays empty: a save counts on its items, and normalizeOrderItems has refused an
    // empty list before this point.
    OrderAmounts amounts{.postageFee = presentValue(order.postageFee), .deposit = presentValue(order.deposit)};
    for (const OrderItemInput& item : items) {
        amounts.lineTotals.push_back(item.lineTotal);
    }
    return amounts;
}

OrdersCompanion applyOrderTotals(OrdersCompanion order, const OrderTotals& totals) {
    // An id the caller's row happens to carry must not be written: an insert gets a new one, and
    // an update names its row separately.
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
    // Without a profile or notes the fields stay absent rather than set to null. That suits an
    // insert; an update that has to clear them must set them itself.
    if (item.profileId) {
        row.profileId = item.profileId;
    }
    if (item.notes && !item.notes->isEmpty()) {
        row.notes = item.notes;
    }
    return row;
}
