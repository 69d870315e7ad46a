#include "app/dashboard/MonthName.h"

#include <QLocale>

QString monthName(const QDate& date, const QString& localeName, bool shortName) {
    QLocale locale(localeName);
    if (locale.language() == QLocale::C) {
        locale = QLocale();
    }
    return locale.toString(date, shortName ? QStringLiteral("MMM") : QStringLiteral("MMMM"));
}
