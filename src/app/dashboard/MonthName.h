#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The month of the date as "Mar" (short) or "March" in the locale ("en", "ms"); in the default locale
// when the program's locale is not known to Qt.
QString monthName(const QDate& date, const QString& localeName, bool shortName);

// The twelve month names, January first, in the same forms.
QStringList monthNames(const QString& localeName, bool shortName);
