/*
 * Turns the text of number and date fields into values and back, without throwing or reporting:
 * unreadable input becomes an empty optional or a default. The row helpers build on
 * readOrderNumber(), so a half-typed quantity or price still gives a line total, and lineTotalOf()
 * rounds what they return. Dates are shown and read in local time.
 */
#include "orders/OrderEditorText.h"

#include "documents/DocumentFormatting.h"

#include <QLocale>
#include <QTimeZone>

#include <cmath>

std::optional<double> readOrderNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A whole number comes out of QString::number without a point, so 12 becomes "12" and then "12.0".
// Text with an exponent, such as "1e+20", is left alone, since ".0" after it would make it
// unreadable.
QString orderNumberText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

// Empty, unreadable, zero and negative texts count as 1: "" at a price of 5 makes a total of 5.
double rowQuantity(const QString& text) {
    const std::optional<double> value = readOrderNumber(text);
    return value && *value > 0 ? *value : 1;
}

double rowUnitPrice(const QString& text) {
    const std::optional<double> value = readOrderNumber(text);
    return value && *value >= 0 ? *value : 0;
}

double lineTotalOf(double quantity, double unitPrice) {
    // Read back from its 2-decimal text so the stored figure is the one shown.
    const double total = formatAmount(quantity * unitPrice).toDouble();
    return total < 0 ? 0 : total;
}

QString formatOrderDate(const std::optional<QDateTime>& moment) {
    if (!moment || !moment->isValid()) {
        return {};
    }
    // The conversion comes before the date is taken: 20:00 UTC on 8 March is already 9 March at
    // UTC+8.
    return moment->toLocalTime().date().toString(Qt::ISODate);
}

std::optional<QDateTime> parseOrderDate(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    // A plain date has no "T"; the date reader alone would also accept a date-time and drop its time.
    if (!trimmed.contains(QLatin1Char('T'))) {
        const QDate date = QDate::fromString(trimmed, Qt::ISODate);
        return date.isValid() ? std::optional<QDateTime>(date.startOfDay()) : std::nullopt;
    }
    // A moment with its own offset keeps its instant and is only re-expressed in local time.
    const QDateTime moment = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    return moment.isValid() ? std::optional<QDateTime>(moment.toLocalTime()) : std::nullopt;
}

QDate firstPickableOrderDate() {
    return QDate(2000, 1, 1);
}
QDate lastPickableOrderDate() {
    return QDate(2100, 1, 1);
}

// An invalid QDate sorts before valid ones, so it becomes the first pickable date.
QDate clampToPickableRange(QDate date) {
    return std::clamp(date, firstPickableOrderDate(), lastPickableOrderDate());
}
