/*
 * Words the distance between today and a due day, in English or Malay, from the signed number of
 * days between them.
 */
#include "orders/list/DueDateWording.h"

#include "data/OrderStatus.h"

QString describeDueDate(bool malay, const QDate& dueDay, const QString& status, const QDate& today) {
    const qint64 days = today.daysTo(dueDay);
    // The status counts for past days alone: a cancelled order due in 3 days still reads "due in 3
    // days".
    if (days < 0) {
        const QString canonical = normalizeOrderStatus(status);
        if (canonical == QLatin1String("Picked up") || canonical == QLatin1String("Cancelled")) {
            return orderStatusLabel(canonical, malay);
        }
    }
    if (days == 0) {
        return malay ? QStringLiteral("siap / fitting hari ini") : QStringLiteral("due today");
    }
    // The sign picks the phrase further down, so the count drops it: -1 becomes "overdue by 1
    // day".
    const qint64 shown = days < 0 ? -days : days;
    const QString count =
        QString::number(shown) + QLatin1Char(' ') +
        (malay ? QStringLiteral("hari") : (shown == 1 ? QStringLiteral("day") : QStringLiteral("days")));
    if (days < 0) {
        return (malay ? QStringLiteral("lewat ") : QStringLiteral("overdue by ")) + count;
    }
    return (malay ? QStringLiteral("siap / fitting dalam ") : QStringLiteral("due in ")) + count;
}
