#pragma once

#include <QDateTime>
#include <QString>

// "backup-" + the local time in ISO-8601 without zone, ":" and "." + ".sqlite", e.g. a backup started
// at 2024-05-01 13:45:12.345 is "backup-2024-05-01T134512345.sqlite". (Qt's times stop at
// milliseconds, so the microsecond digits the form allows never appear.)
QString backupFileName(const QDateTime& localTime);
