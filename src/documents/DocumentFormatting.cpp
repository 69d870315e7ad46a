#include "documents/DocumentFormatting.h"

QString formatAmount(double amount) {
    const QString text = QString::number(amount, 'f', 2);
    // A tiny negative amount rounds to zero; "-0.00" on an invoice would read as a debt.
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

QString formatRinggit(double amount) {
    return QStringLiteral("RM ") + formatAmount(amount);
}

QString isoDateText(const QDateTime& moment) {
    return moment.toLocalTime().date().toString(Qt::ISODate);
}
