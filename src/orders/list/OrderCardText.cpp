#include "orders/list/OrderCardText.h"

#include "data/OrderLines.h"
#include "data/OrderStatus.h"
#include "orders/list/DueDateWording.h"
#include "orders/list/OrderRangeFilter.h"

#include <algorithm>

namespace {

QStringView leftTrimmed(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace()) {
        ++start;
    }
    return text.mid(start);
}

// Whether an item line whose first part (before " - ") is itemFirst may repeat a profile line of that
// garment type. Trimmed and lower-cased, the two lines begin with their first part followed by " -",
// so where those beginnings differ in plain ASCII the item line cannot begin with the profile line; for
// anything else (an empty first part, other letters) it may.
bool mayRepeatProfileLine(QStringView garment, QStringView itemFirst) {
    const QStringView title = leftTrimmed(garment);
    const QStringView item = leftTrimmed(itemFirst);
    if (title.isEmpty() || item.isEmpty()) {
        return true;
    }
    const auto charAt = [](QStringView part, qsizetype at) {
        return at < part.size() ? part[at] : QChar(QLatin1Char(" -"[at - part.size()]));
    };
    const qsizetype compared = std::min(title.size(), item.size()) + 2;
    for (qsizetype at = 0; at < compared; ++at) {
        const QChar a = charAt(title, at);
        const QChar b = charAt(item, at);
        if (a.unicode() >= 0x80 || b.unicode() >= 0x80) {
            return true;
        }
        if (a.toLower() != b.toLower()) {
            return false;
        }
    }
    return true;
}

QStringList itemLinesOf(const OrderCardSource& source, bool malay, const QString& profileLine) {
    const OrderSummary& order = source.order;
    // An order without items has one line, without the order's quantity (a customer's own list shows it).
    const QStringList lines =
        source.items.empty() ? QStringList{order.garmentType + QStringLiteral(" - ") +
                                           profileDisplayLabel(source.profileLabels, order.profileId, malay)}
                             : orderItemLines(order, source.items, source.profileLabels, malay);
    return dropLineRepeatingTitle(profileLine, lines);
}

}  // namespace

QString orderCardProfileLine(const OrderCardSource& source, bool malay) {
    const OrderSummary& order = source.order;
    // The label as stored here; the item lines trim it and fall back to the id when it is blank.
    const auto label = source.profileLabels.constFind(order.profileId);
    return order.garmentType + QStringLiteral(" - ") +
           (label != source.profileLabels.constEnd()
                ? *label
                : (malay ? QStringLiteral("Profil #") : QStringLiteral("Profile #")) +
                      QString::number(order.profileId));
}

int orderCardItemLineCount(const OrderCardSource& source, bool malay) {
    const QStringView garment = source.order.garmentType;
    bool mayRepeat = source.items.empty();
    for (const OrderItemSummary* item : source.items) {
        const QStringView description = QStringView(item->description).trimmed();
        mayRepeat = mayRepeat || mayRepeatProfileLine(garment, description.isEmpty() ? garment : description);
    }
    return mayRepeat ? int(itemLinesOf(source, malay, orderCardProfileLine(source, malay)).size())
                     : int(source.items.size());
}

OrderCardText orderCardText(const OrderCardSource& source, bool malay, const QDate& today) {
    const OrderSummary& order = source.order;
    OrderCardText text;
    text.title =
        source.customerName.value_or((malay ? QStringLiteral("Pelanggan #") : QStringLiteral("Customer #")) +
                                     QString::number(order.customerId));
    text.profileLine = orderCardProfileLine(source, malay);
    text.itemLines = itemLinesOf(source, malay, text.profileLine);
    text.statusLine = QStringLiteral("STATUS: ") + orderStatusLabel(order.status, malay);
    const QDate due = dueDayOf(order);
    text.dueLine = (malay ? QStringLiteral("Tarikh siap / fitting ") : QStringLiteral("Due ")) +
                   due.toString(Qt::ISODate) + QStringLiteral(" (") +
                   describeDueDate(malay, due, order.status, today) + QLatin1Char(')');
    text.overdue = isOverdueOn(order, today);
    return text;
}
