#include "documents/invoices/InvoiceTotals.h"

#include "data/OrderItemInput.h"

#include <algorithm>

namespace {

double atLeastZero(double amount) {
    return std::max(amount, 0.0);
}

}  // namespace

QString invoiceNumberForOrder(std::int64_t orderId) {
    return QStringLiteral("INV-") + QString::number(orderId);
}

InvoiceTotals computeInvoiceTotals(const std::vector<OrderItem>& lines, const Order& order) {
    InvoiceTotals totals;
    totals.postage = atLeastZero(order.postageFee);
    for (const OrderItem& line : lines) {
        totals.total += line.lineTotal;
    }
    totals.total += totals.postage;
    totals.deposit = atLeastZero(order.deposit);
    totals.balance = atLeastZero(totals.total - totals.deposit);
    return totals;
}

std::vector<OrderItem> invoiceItemsOrFallback(const Order& order, const std::vector<OrderItem>& items) {
    if (!items.empty()) {
        return items;
    }
    // The stored total already holds the postage, which the invoice adds on its own row.
    const double price = atLeastZero(order.totalPrice.value_or(0) - atLeastZero(order.postageFee));
    return {OrderItem{.id = 0,
                      .orderId = order.id,
                      .itemType = garmentItemType,
                      .description = order.garmentType,
                      .quantity = order.quantity > 0 ? order.quantity : 1,
                      .unitPrice = price,
                      .lineTotal = price,
                      .profileId = order.profileId,
                      .notes = std::nullopt}};
}
