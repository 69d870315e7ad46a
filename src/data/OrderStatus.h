#pragma once

#include "data/tables/OrdersTable.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The seven canonical order statuses, in the order they are tried, listed and counted.
const QStringList& canonicalOrderStatuses();

// Maps any stored status text (the column default "new", lower-case forms, older and Malay wordings)
// onto one of the seven canonical texts; an unknown text gives "Not started".
QString normalizeOrderStatus(const QString& status);

// The label of the normalised status in Malay or English.
QString orderStatusLabel(const QString& status, bool malay);

// Neither "Picked up" nor "Cancelled".
bool isActiveOrder(const OrderSummary& order);
// The same for a stored status text.
bool isActiveStatus(const QString& status);
bool isCompletedOrder(const OrderSummary& order);
// Active and due on a calendar day before today (the start of the current local day).
bool isOverdueOrder(const OrderSummary& order, const QDateTime& today);

// When an order belongs in time: when it was placed, else when it is due.
const QDateTime& orderReferenceMoment(const OrderSummary& order);
