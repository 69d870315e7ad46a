#include "documents/DocumentFormatting.h"

#include <cmath>

namespace {

// Closer than this to a whole number counts as that whole number, so sums of thirds print as 1.
constexpr double wholeNumberTolerance = 1e-9;

}  // namespace

QString formatQuantity(double quantity) {
    if (std::isnan(quantity)) {
        return QStringLiteral("NaN");
    }
    if (!(quantity > 0)) {
        quantity = 1;
    }
    if (std::isinf(quantity)) {
        return QStringLiteral("Infinity");
    }
    const double nearest = std::round(quantity);
    if (std::abs(quantity - nearest) < wholeNumberTolerance) {
        return QString::number(nearest, 'f', 0);
    }
    QString text = QString::number(quantity, 'f', 3);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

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
