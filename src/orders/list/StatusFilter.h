#pragma once

#include "data/tables/OrdersTable.h"

#include <QSet>
#include <QString>

// Canonical statuses the user ticked, and possibly the key for orders with money still owed. Ticked
// statuses are alternatives; the key narrows them (or, alone, all orders) to those with a balance. The
// empty set lets every order through.
using StatusFilter = QSet<QString>;

inline const QString unpaidBalanceKey = QStringLiteral("__unpaid_balance__");

bool matchesStatusFilter(const OrderSummary& order, const StatusFilter& filter);

// The set after a tick on a status row or the unpaid-balance row: the key comes in or goes out.
StatusFilter toggledStatusFilter(StatusFilter filter, const QString& key);

QString allStatusesText(bool malay);
QString unpaidBalanceText(bool malay);
// "All statuses" for the empty set; otherwise the ticked labels in canonical order, joined by ", ".
QString statusFilterSummary(const StatusFilter& filter, bool malay);
