/*
 * Brings typed phone numbers to one form, so that the same number is stored alike however it was
 * written: "012-34", "+60 12-34" and "12 34" all become "601234".
 */
#include "customers/MalaysianPhone.h"

QString normalizeMalaysianPhone(const QString& input) {
    QString phone;
    for (const QChar c : input) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+')) {
            phone.append(c);
        }
    }
    if (phone.isEmpty()) {
        return phone;
    }
    if (phone.startsWith(QLatin1Char('+'))) {
        phone.remove(0, 1);
    }
    if (phone.startsWith(QLatin1Char('0'))) {
        phone.prepend(QLatin1Char('6'));
    }
    return phone.startsWith(QLatin1String("60")) ? phone : QStringLiteral("60") + phone;
}
