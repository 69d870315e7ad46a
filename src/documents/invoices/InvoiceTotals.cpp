/*
 * Supplies the number, lines and sums of an invoice, leaving the arithmetic to the shared order
 * totals.
 */
#include "documents/invoices/InvoiceTotals.h"

#include "data/OrderItemInput.h"
#include "data/OrderTotals.h"

QString invoiceNumberForOrder(std::int64_t orderId) {
    return QStringLiteral("INV-") + QString::number(orderId);
}

InvoiceTotals computeInvoiceTotals(const std::vector<OrderItem>& lines, const Order& order) {
    // Starts from the amounts stored with the order and adds the total of each line, so callers
    // should pass the lines they print, the fallback line included.
    OrderAmounts amounts = storedOrderAmounts(OrderSummary::of(order));
    for (const OrderItem& line : lines) {
        amounts.lineTotals.push_back(line.lineTotal);
    }
    const OrderTotals sums = computeOrderTotals(amounts);
    return {.postage = countedAmount(order.postageFee),
            .total = sums.total,
            .deposit = countedAmount(order.deposit),
            .balance = sums.balance};
}

std::vector<OrderItem> invoiceItemsOrFallback(const Order& order, const std::vector<OrderItem>& items) {
    if (!items.empty()) {
        return items;
    }
    // The stored total already holds the postage, which the invoice adds on its own row.
    const double price = storedItemsPrice(OrderSummary::of(order));
    // This line exists only in the returned list, hence the id 0. A quantity of 0 or less is given
    // as 1.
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
