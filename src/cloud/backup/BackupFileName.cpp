/*
 * Strips colons and dots from the time before ".sqlite" is added, whose own dot must stay.
 */
#include "cloud/backup/BackupFileName.h"

QString backupFileName(const QDateTime& localTime) {
    QString time = localTime.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    time.remove(u':').remove(u'.');
    return QStringLiteral("backup-") + time + QStringLiteral(".sqlite");
}
