/*
 * Holds the rules of the status filter apart from any widget: which orders pass, how a tick
 * changes the set and how the set reads in words. The unpaid key shares the set with the statuses,
 * so matching and summary each treat it separately.
 */
#include "orders/list/StatusFilter.h"

#include "data/OrderStatus.h"

#include <QStringList>

bool matchesStatusFilter(const OrderSummary& order, const StatusFilter& filter) {
    if (filter.isEmpty()) {
        return true;
    }
    const bool wantsUnpaid = filter.contains(unpaidBalanceKey);
    if (wantsUnpaid && !(order.balance > 0)) {
        return false;
    }
    // Tells whether no status is ticked. The unpaid key alone gives size 1 against 1, so any
    // status passes; with one status added the size is 2, and the status must match.
    const bool anyStatus = filter.size() == (wantsUnpaid ? 1 : 0);
    return anyStatus || filter.contains(normalizeOrderStatus(order.status));
}

StatusFilter toggledStatusFilter(StatusFilter filter, const QString& key) {
    // remove() reports whether the key was there, so a failed removal means it has to go in. The
    // set is a copy, and the caller's stays as it was.
    if (!filter.remove(key)) {
        filter.insert(key);
    }
    return filter;
}

QString allStatusesText(bool malay) {
    return malay ? QStringLiteral("Semua status") : QStringLiteral("All statuses");
}

QString unpaidBalanceText(bool malay) {
    return malay ? QStringLiteral("Baki belum dibayar") : QStringLiteral("Unpaid balance");
}

QString statusFilterSummary(const StatusFilter& filter, bool malay) {
    if (filter.isEmpty()) {
        return allStatusesText(malay);
    }
    QStringList parts;
    // A QSet has no dependable order, so the canonical list is walked instead of the set.
    for (const QString& status : canonicalOrderStatuses()) {
        if (filter.contains(status)) {
            parts << orderStatusLabel(status, malay);
        }
    }
    if (filter.contains(unpaidBalanceKey)) {
        parts << unpaidBalanceText(malay);
    }
    return parts.join(QStringLiteral(", "));
}
