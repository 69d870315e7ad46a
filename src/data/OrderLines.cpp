/*
 * Builds the lines of text that say what an order holds. orderItemLines joins a description, a
 * profile label and a quantity suffix, and falls back on the order's garment type or profile where
 * an item has none. No state is kept: the labels and the language come from the caller.
 */
#include "data/OrderLines.h"

#include "data/QuantityText.h"

#include <cmath>

QString profileDisplayLabel(const ProfileLabels& labels, std::int64_t profileId, bool malay) {
    const QString label = labels.value(profileId).trimmed();
    if (!label.isEmpty()) {
        return label;
    }
    return (malay ? QStringLiteral("Profil #") : QStringLiteral("Profile #")) + QString::number(profileId);
}

QString quantitySuffix(double quantity) {
    // A quantity that is not a number also fails the test and counts as 1, so it adds no suffix.
    const double counted = quantity > 0 ? quantity : 1;
    if (std::abs(counted - 1) < 1e-9) {
        return {};
    }
    return QStringLiteral(" x") + formatQuantity(quantity);
}

QStringList orderItemLines(const OrderSummary& order, OrderItemRefs items, const ProfileLabels& labels, bool malay) {
    const QString separator = QStringLiteral(" - ");
    if (items.empty()) {
        return {order.garmentType + separator + profileDisplayLabel(labels, order.profileId, malay) +
                quantitySuffix(order.quantity)};
    }
    QStringList lines;
    for (const OrderItemSummary* item : items) {
        const QString description = item->description.trimmed();
        lines.append((description.isEmpty() ? order.garmentType : description) + separator +
                     profileDisplayLabel(labels, item->profileId.value_or(order.profileId), malay) +
                     quantitySuffix(item->quantity));
    }
    return lines;
}

QStringList dropLineRepeatingTitle(const QString& title, const QStringList& lines) {
    const QString key = title.trimmed().toLower();
    QStringList kept = lines;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QString line = kept[i].trimmed().toLower();
        // For the title "Kebaya", "kebaya x2" is dropped but "Kebaya - Siti x2" stays, because the
        // suffix must follow the title directly.
        if (line == key || line.startsWith(key + QStringLiteral(" x"))) {
            kept.removeAt(i);
            break;
        }
    }
    return kept;
}

bool compareOrdersByDueDateDesc(const OrderSummary& a, const OrderSummary& b) {
    return a.dueDate > b.dueDate;
}
