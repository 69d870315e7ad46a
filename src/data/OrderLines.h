#pragma once

#include "data/OrderItemRefs.h"
#include "data/tables/OrdersTable.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The texts that describe an order and its line items on order tiles.

// Stored profile labels by profile id.
using ProfileLabels = QHash<std::int64_t, QString>;

// The trimmed label of the profile, or "Profile #" / "Profil #" and the id when there is no such
// label or it is blank.
QString profileDisplayLabel(const ProfileLabels& labels, std::int64_t profileId, bool malay);

// " x" and the quantity when it is not 1 (a quantity of 0 or less counts as 1); otherwise empty.
QString quantitySuffix(double quantity);

// One line per line item ("description - profile x2"), or one line for the order itself when it has no
// items.
QStringList orderItemLines(const OrderSummary& order, OrderItemRefs items, const ProfileLabels& labels, bool malay);

// The lines without the first one that only repeats the title (with or without a quantity suffix).
QStringList dropLineRepeatingTitle(const QString& title, const QStringList& lines);

// The order with the later due date first.
bool compareOrdersByDueDateDesc(const OrderSummary& a, const OrderSummary& b);
