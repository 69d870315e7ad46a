/*
 * Builds the wording of a customer's order card from the order, its items and the profile labels.
 * The steps run in order, since the title needs the profile label and the item lines are checked
 * against the title. The current day is passed in and decides just the overdue flag.
 */
#include "orders/list/CustomerOrderCardText.h"

#include "data/OrderLines.h"
#include "data/OrderStatus.h"
#include "documents/DocumentFormatting.h"
#include "orders/list/OrderCardTotals.h"
#include "orders/list/OrderRangeFilter.h"

namespace {

// The first item that names a profile wins: items with none, 7 and 9 give 7. With no items, or
// none naming a profile, the order's own profile is used.
std::int64_t firstItemProfileId(const OrderSummary& order, OrderItemRefs items) {
    for (const OrderItemSummary* item : items) {
        if (item->profileId) {
            return *item->profileId;
        }
    }
    return order.profileId;
}

QString labelled(bool malay, const char* english, const char* malayText, const QString& value) {
    return QString::fromUtf8(malay ? malayText : english) + QStringLiteral(": ") + value;
}

}  // namespace

CustomerOrderCardText customerOrderCardText(const OrderSummary& order, OrderItemRefs items,
                                            const ProfileLabels& labels, bool malay, const QDate& today) {
    CustomerOrderCardText text;
    text.profileLabel = profileDisplayLabel(labels, firstItemProfileId(order, items), malay);
    text.title = order.garmentType + QStringLiteral(" - ") + text.profileLabel;
    // Needs the finished title, so that an item line saying the same is not shown twice.
    text.itemLines = dropLineRepeatingTitle(text.title, orderItemLines(order, items, labels, malay));
    // Upper case applies to the label alone; the status after the colon keeps its own spelling.
    text.statusLine = (malay ? QStringLiteral("Status tempahan") : QStringLiteral("Order status")).toUpper() +
                      QStringLiteral(": ") + orderStatusLabel(order.status, malay);
    text.placedLine =
        labelled(malay, "Date placed", "Tarikh terima tempahan", isoDateText(orderReferenceMoment(order)));
    text.dueLine = labelled(malay, "Due / fitting date", "Tarikh siap / fitting", isoDateText(order.dueDate));
    const OrderTotals totals = orderCardTotals(order, items);
    // These labels are the same in both languages.
    text.totalsLine = QStringLiteral("Total: RM ") + formatAmount(totals.total) +
                      QStringLiteral(" • Balance: RM ") + formatAmount(totals.balance);
    text.overdue = isOverdueOn(order, today);
    return text;
}
