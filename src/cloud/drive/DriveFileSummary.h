#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <vector>

// One Drive file or folder as a listing answers it.
struct DriveFileSummary {
    QString id;
    QString name;
    QDateTime createdAt;
    // "size" read as text; 0 when absent or not a whole number (folders have none).
    qint64 sizeBytes = 0;

    bool operator==(const DriveFileSummary&) const = default;
    QString toString() const;

    // "createdTime" must be a valid ISO-8601 time; otherwise the reading fails (AppError).
    static DriveFileSummary readStrict(const QJsonObject& file);
    // "createdTime" absent or unreadable gives the Unix epoch.
    static DriveFileSummary readTolerant(const QJsonObject& file);
    // The tolerant reading of a file's "createdTime" alone.
    static QDateTime tolerantCreatedTime(const QJsonObject& file);
};

// Newest first by createdAt.
void sortNewestFirst(std::vector<DriveFileSummary>& files);
