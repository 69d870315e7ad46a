#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The date-time of an ISO-8601 text, as local time; none when the text is not a valid one.
// Accepted: a date "YYYY-MM-DD" or "YYYYMMDD" (read as local midnight), optionally followed by "T",
// "t" or a space and a time "hh", "hh:mm", "hh:mm:ss" (or "hhmm", "hhmmss") with an optional
// fraction of a second after "." or ",", then an optional zone "Z", "±hh", "±hhmm" or "±hh:mm".
// Without a zone the time is local; with one it is converted to local time. A date and a time each
// use separators throughout or not at all. Digits after the milliseconds are dropped.
std::optional<QDateTime> tryParseIsoDate(const QString& text);

// The local date-time as "YYYY-MM-DDThh:mm:ss.mmm", with no zone suffix. (Our date-times hold
// milliseconds, so the three digits of microseconds that the form allows never appear.)
QString isoDateTimeText(const QDateTime& dateTime);
