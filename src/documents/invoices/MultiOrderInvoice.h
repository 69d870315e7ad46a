#pragma once

#include "data/OrderLines.h"
#include "data/tables/CustomersTable.h"
#include "data/tables/MeasurementProfilesTable.h"
#include "data/tables/OrdersTable.h"

#include <QString>
#include <QStringList>

#include <vector>

struct InvoiceSettings;

// One invoice for several orders of a customer, in English whatever the screens show. Orders are
// printed in the order given; the references are sorted by order id. Each refuses an empty list.

// The labels of the customer's profiles by id (a later profile with the same id wins).
ProfileLabels multiOrderProfileLabels(const std::vector<MeasurementProfile>& profiles);

// The invoice numbers of the orders, by order id ascending.
QStringList invoiceRefsForOrders(const std::vector<Order>& orders);

// The order's stored total price, or its base price, fabric and add-ons costs added up.
double multiOrderAmount(const Order& order);

// The file name without ".pdf": the references joined with "_", the first twelve only and then
// "_and_<n>_more", so that ticking many orders still makes a name the file system takes.
QString multiOrderInvoiceFileStem(const QStringList& refs);

// Writes "invoice_<stem>.pdf" in the invoices folder (replacing an earlier one) and returns its path;
// throws when it cannot be made.
QString buildMultiOrderInvoicePdf(const Customer& customer, const std::vector<Order>& orders,
                                  const ProfileLabels& labels, const InvoiceSettings& settings);

// The WhatsApp text that goes with it; every line ends in a line break.
QString buildMultiOrderInvoiceMessage(const Customer& customer, const QStringList& refs,
                                      const std::vector<Order>& orders, const ProfileLabels& labels,
                                      const InvoiceSettings& settings);
