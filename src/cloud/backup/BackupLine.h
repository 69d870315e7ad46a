#pragma once

#include "cloud/backup/BackupStatus.h"

#include <QString>

// The Drive backup card's line about the newest backup, in English or Malay.
struct BackupLine {
    QString text;
    // The first look at Drive is still running: the line goes with a progress circle.
    bool checking = false;
};

BackupLine backupLine(const BackupStatus& status, bool malay);

// A backup time in local time, as a medium date and a short time of the language ("May 1, 2024
// 1:45 PM", "1 Mei 2024 1:45 PTG").
QString backupTimeText(const QDateTime& time, bool malay);
