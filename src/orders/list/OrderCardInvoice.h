#pragma once

#include "documents/InvoiceLauncher.h"
#include "ui/models/TileDelegate.h"

#include <functional>

class OrderCardListView;
class ProviderScope;

// The invoice button of order cards and what pressing it does.

inline const QString orderInvoiceButtonName = QStringLiteral("orderInvoice");

// The labelled "Invoice" button of the orders list, the calendar and a customer's orders.
TileDelegate::Button labelledInvoiceButton(bool malay);
// The same as an icon with its label as the tooltip, for a profile's order tiles.
TileDelegate::Button invoiceIconButton(bool malay);

// Pressing a card's invoice button runs the invoice flow over the list with the request made for the
// card's order.
void invoiceFromCards(ProviderScope& scope, OrderCardListView* cards,
                      std::function<InvoiceRequest(const QModelIndex&)> requestFor);
