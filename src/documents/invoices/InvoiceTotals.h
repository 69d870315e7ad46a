#pragma once

#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"

#include <QString>

#include <cstdint>
#include <vector>

// The numbers of one order's invoice, always worked out from the invoice lines, the postage and the
// deposit by the order's own rule (computeOrderTotals); the order's stored balance is never read.
struct InvoiceTotals {
    double postage = 0;  // the order's postage fee, 0 when negative
    double total = 0;    // the line totals plus the postage
    double deposit = 0;  // the order's deposit, 0 when negative
    double balance = 0;  // total less deposit, never below 0
};

// "INV-" and the order's id: one order, one number, also when invoiced again.
QString invoiceNumberForOrder(std::int64_t orderId);

InvoiceTotals computeInvoiceTotals(const std::vector<OrderItem>& lines, const Order& order);

// The order's items, or for an order stored without items one line made from the order itself: its
// garment type, its quantity (1 when not above 0) and, as unit price and line total, its stored total
// less its postage, so the invoice's total comes back to the stored total.
std::vector<OrderItem> invoiceItemsOrFallback(const Order& order, const std::vector<OrderItem>& items);
