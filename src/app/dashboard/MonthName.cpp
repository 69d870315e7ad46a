/*
 * Formats a date's month through a QLocale picked by name; both public functions use the same two
 * helpers, so a single name and the list of twelve agree in form.
 */
#include "app/dashboard/MonthName.h"

#include <QLocale>

namespace {

// QLocale turns a name it does not know into the C locale, so C is read as "unknown" and replaced
// by the default.
QLocale localeNamed(const QString& localeName) {
    const QLocale locale(localeName);
    return locale.language() == QLocale::C ? QLocale() : locale;
}

QString monthFormat(bool shortName) {
    return shortName ? QStringLiteral("MMM") : QStringLiteral("MMMM");
}

}  // namespace

QString monthName(const QDate& date, const QString& localeName, bool shortName) {
    return localeNamed(localeName).toString(date, monthFormat(shortName));
}

QStringList monthNames(const QString& localeName, bool shortName) {
    const QLocale locale = localeNamed(localeName);
    const QString format = monthFormat(shortName);
    QStringList names;
    for (int month = 1; month <= 12; ++month) {
        // Month names do not depend on the year.
        names << locale.toString(QDate(2000, month, 1), format);
    }
    return names;
}
