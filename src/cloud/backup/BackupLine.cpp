/*
 * Chooses between three texts, checking, no backup yet, or the time of the last one, from the
 * status alone.
 */
#include "cloud/backup/BackupLine.h"

#include <QLocale>

BackupLine backupLine(const BackupStatus& status, bool malay) {
    // A running backup flag alone is not enough: once a time, a list or an error is known, the
    // line no longer claims to be checking.
    if (status.backupInProgress && !status.lastBackupAt && status.recentBackups.empty() && !status.lastError) {
        return {malay ? QStringLiteral("Menyemak backup sedia ada…") : QStringLiteral("Checking for existing backups…"),
                true};
    }
    if (!status.lastBackupAt) {
        return {malay ? QStringLiteral("Belum ada backup") : QStringLiteral("No backups yet")};
    }
    return {(malay ? QStringLiteral("Backup terakhir: ") : QStringLiteral("Last backup: ")) +
            backupTimeText(*status.lastBackupAt, malay)};
}

QString backupTimeText(const QDateTime& time, bool malay) {
    // Formatting prints a time in its own zone, so it is converted first: 05:45 UTC reads 1:45 PM
    // at UTC+8.
    const QDateTime local = time.toLocalTime();
    if (malay) {
        return QLocale(QLocale::Malay, QLocale::Malaysia).toString(local, QStringLiteral("d MMM yyyy h:mm AP"));
    }
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(local, QStringLiteral("MMM d, yyyy h:mm AP"));
}
