#pragma once

#include "data/tables/CustomersTable.h"
#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"

#include <QString>

#include <vector>

struct InvoiceSettings;

// The invoice of one order, in English whatever the screens show. Both take the order's items as
// stored and use the fallback line for an order without items, so the PDF and the message agree.

// Writes "invoice_INV-<id>.pdf" in the invoices folder (replacing an earlier one) and returns its
// path; throws when it cannot be made.
QString buildInvoicePdf(const Customer& customer, const Order& order, const std::vector<OrderItem>& items,
                        const InvoiceSettings& settings);

// The WhatsApp text that goes with the invoice; every line ends in a line break.
QString buildInvoiceMessage(const Customer& customer, const QString& invoiceNumber, const Order& order,
                            const std::vector<OrderItem>& items, const InvoiceSettings& settings);
