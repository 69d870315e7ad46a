#pragma once

#include "data/tables/CustomersTable.h"
#include "documents/invoices/InvoiceActionButton.h"
#include "documents/invoices/MultiOrderInvoiceFlow.h"

#include <QCoroTask>

#include <cstdint>
#include <optional>

class ProviderScope;
class QWidget;

// What the screens with order cards need to invoice one order: the "Invoice" button and the flow it
// starts; and the invoice of several orders of one customer (MultiOrderInvoiceFlow.h).

// How a run tells that the invoice settings lack a business name or an account number.
enum class MissingSettingsNotice {
    dialog,    // a dialog that leads to the settings
    snackbar,  // the same text as a short message
};

struct InvoiceRequest {
    // The order's every column is read when the invoice is made; nothing is made when it is gone.
    std::int64_t orderId = 0;
    // The customer when the caller has it; otherwise the one with this id is read.
    std::optional<Customer> customer;
    std::int64_t customerId = 0;
    MissingSettingsNotice missingSettings = MissingSettingsNotice::snackbar;
};

// Makes the order's invoice from the stored invoice settings (a business name and an account number
// are needed, and a customer with a phone), records it, and offers it in the send sheet: WhatsApp with
// the invoice text, or the PDF through the share service. Completes once the sheet has closed and its
// choice is handed over, or a message has told why nothing was made.
QCoro::Task<> generateInvoiceForOrder(ProviderScope& scope, QWidget* context, InvoiceRequest request);
