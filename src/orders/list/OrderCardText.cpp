#include "orders/list/OrderCardText.h"

#include "data/OrderLines.h"
#include "data/OrderStatus.h"
#include "orders/list/DueDateWording.h"
#include "orders/list/OrderRangeFilter.h"

OrderCardText orderCardText(const OrderCardSource& source, bool malay, const QDate& today) {
    const Order& order = source.order;
    OrderCardText text;
    text.title =
        source.customerName.value_or((malay ? QStringLiteral("Pelanggan #") : QStringLiteral("Customer #")) +
                                     QString::number(order.customerId));
    // The label as stored here; the item lines trim it and fall back to the id when it is blank.
    const auto label = source.profileLabels.constFind(order.profileId);
    text.profileLine = order.garmentType + QStringLiteral(" - ") +
                       (label != source.profileLabels.constEnd()
                            ? *label
                            : (malay ? QStringLiteral("Profil #") : QStringLiteral("Profile #")) +
                                  QString::number(order.profileId));
    // An order without items has one line, without the order's quantity (a customer's own list shows it).
    const QStringList lines =
        source.items.empty() ? QStringList{order.garmentType + QStringLiteral(" - ") +
                                           profileDisplayLabel(source.profileLabels, order.profileId, malay)}
                             : orderItemLines(order, source.items, source.profileLabels, malay);
    text.itemLines = dropLineRepeatingTitle(text.profileLine, lines);
    text.statusLine = QStringLiteral("STATUS: ") + orderStatusLabel(order.status, malay);
    const QDate due = dueDayOf(order);
    text.dueLine = (malay ? QStringLiteral("Tarikh siap / fitting ") : QStringLiteral("Due ")) +
                   due.toString(Qt::ISODate) + QStringLiteral(" (") +
                   describeDueDate(malay, due, order.status, today) + QLatin1Char(')');
    text.overdue = isOverdueOn(order, today);
    return text;
}
