/*
 * Turns amounts, terms and times into the texts of the referral view, from the arguments alone
 * except where the system locale is asked.
 */
#include "directory/referral/ReferralFormat.h"

#include <QLocale>

#include <cmath>

QString formatSen(qint64 sen) {
    return QString::number(double(sen) / 100.0, 'f', 2);
}

QString formatRewardValue(const QString& type, double value) {
    const QString lower = type.toLower();
    if (lower == QLatin1String("percent") || lower == QLatin1String("percentage")) {
        // A whole percentage loses its decimals, so 10.0 gives "10%"; 12.5 takes the shortest text
        // that reads back as the same number.
        const bool whole = value == std::trunc(value);
        return (whole ? QString::number(value, 'f', 0)
                      : QString::number(value, 'g', QLocale::FloatingPointShortest)) +
               QLatin1Char('%');
    }
    return QStringLiteral("RM ") + QString::number(value, 'f', 2);
}

bool isReferralActive(const ReferralInfo& info) {
    return info.status.toLower() == QLatin1String("active");
}

bool prefers24HourTime() {
    // The letter stands for an AM/PM marker: "h:mm AP" means the 12-hour clock, "HH:mm" the
    // 24-hour one.
    return !QLocale::system()
                .timeFormat(QLocale::ShortFormat)
                .contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

QString lastUpdatedText(const QDateTime& updatedAt, bool malay, bool use24Hour) {
    // Chosen by the flag, not the system, so month names match the prefix.
    const QLocale locale(malay ? QLocale::Malay : QLocale::English,
                         malay ? QLocale::Malaysia : QLocale::UnitedStates);
    const QString time =
        locale.toString(updatedAt.time(), use24Hour ? QStringLiteral("HH:mm") : QStringLiteral("h:mm AP"));
    return (malay ? QStringLiteral("Kemaskini terakhir: ") : QStringLiteral("Last updated: ")) +
           locale.toString(updatedAt.date(), QLocale::LongFormat) + QStringLiteral(", ") + time;
}
