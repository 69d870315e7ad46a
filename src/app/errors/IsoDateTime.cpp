/*
 * Reads ISO-8601 date-times into local time and writes local time in one fixed form. A pattern
 * checks the shape, QDate and QTime check the ranges, and a zone mark, when present, leads through
 * UTC to local time. Written text carries milliseconds but no zone, so reading it back takes it as
 * local time.
 */
#include "app/errors/IsoDateTime.h"

#include <QRegularExpression>

namespace {

// Separators are captured and referred back to, so "2024-0501" or "13:4512" are refused.
const QRegularExpression& isoPattern() {
    // The time is optional, and a zone can only follow a time: "2024-05-01T13+08" matches,
    // "2024-05-01Z" does not.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(?<year>[0-9]{4})(?<dateSep>-?)(?<month>[0-9]{2})\k<dateSep>(?<day>[0-9]{2}))"
        R"((?:[Tt ](?<hour>[0-9]{2}))"
        R"((?:(?<timeSep>:?)(?<minute>[0-9]{2})(?:\k<timeSep>(?<second>[0-9]{2})(?:[.,](?<fraction>[0-9]+))?)?)?)"
        R"((?:(?<utc>[Zz])|(?<offsetSign>[+-])(?<offsetHours>[0-9]{2})(?::?(?<offsetMinutes>[0-9]{2}))?)?)?$)"));
    return pattern;
}

int number(const QRegularExpressionMatch& match, const QString& group) {
    return match.captured(group).toInt();  // an absent group reads as 0
}

int milliseconds(const QString& fraction) {
    // Cuts to three digits and pads on the right, because these are decimal places: "5" gives 500
    // and "1239" gives 123.
    return fraction.left(3).leftJustified(3, QLatin1Char('0')).toInt();
}

}  // namespace

std::optional<QDateTime> tryParseIsoDate(const QString& text) {
    const QRegularExpressionMatch match = isoPattern().match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(number(match, "year"), number(match, "month"), number(match, "day"));
    const QTime time(number(match, "hour"), number(match, "minute"), number(match, "second"),
                     milliseconds(match.captured("fraction")));
    // The pattern only counts digits, so 2024-02-30 or 24:00 gets this far and is refused here.
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    if (match.hasCaptured("utc") || match.hasCaptured("offsetSign")) {
        const int offsetHours = number(match, "offsetHours");
        const int offsetMinutes = number(match, "offsetMinutes");
        if (offsetHours > 23 || offsetMinutes > 59) {
            return std::nullopt;
        }
        const int sign = match.captured("offsetSign") == QLatin1String("-") ? -1 : 1;
        const int offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
        // The offset is subtracted to reach UTC: 13:00+08:00 has an offset of 28800 seconds and
        // becomes 05:00 UTC.
        return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds).toLocalTime();
    }
    const QDateTime local(date, time);
    return local.isValid() ? std::optional<QDateTime>(local) : std::nullopt;
}

QString isoDateTimeText(const QDateTime& dateTime) {
    return dateTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
}
