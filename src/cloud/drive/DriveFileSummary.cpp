/*
 * Reads Drive's JSON file entries into summaries and sorts them. Strict and tolerant reading
 * differ only in an invalid createdTime; both end in read, which insists on a text id and name.
 */
#include "cloud/drive/DriveFileSummary.h"

#include "platform/core/AppError.h"

#include <QJsonValue>
#include <QVariant>

#include <algorithm>

namespace {

QString requiredText(const QJsonObject& file, const char* key) {
    const QJsonValue value = file.value(QLatin1String(key));
    if (!value.isString()) {
        throw AppError(QStringLiteral("Unexpected Drive answer: a file without a text \"%1\".").arg(QLatin1String(key)));
    }
    return value.toString();
}

// An absent value becomes an empty string and so an invalid QDateTime, which the callers test for.
QDateTime createdTimeOf(const QJsonObject& file) {
    return QDateTime::fromString(file.value(QLatin1String("createdTime")).toVariant().toString(), Qt::ISODateWithMs);
}

DriveFileSummary read(const QJsonObject& file, const QDateTime& createdAt) {
    bool whole = false;
    // Going through text accepts both "2048" and 2048, as Drive sends sizes as strings; "12.5" or
    // an absent size gives 0.
    const qint64 size = file.value(QLatin1String("size")).toVariant().toString().toLongLong(&whole);
    return {requiredText(file, "id"), requiredText(file, "name"), createdAt, whole ? size : 0};
}

}  // namespace

QString DriveFileSummary::toString() const {
    return QStringLiteral("DriveFileSummary(id: %1, name: %2, createdAt: %3, sizeBytes: %4)")
        .arg(id, name, createdAt.toString(Qt::ISODateWithMs))
        .arg(sizeBytes);
}

DriveFileSummary DriveFileSummary::readStrict(const QJsonObject& file) {
    const QDateTime createdAt = createdTimeOf(file);
    if (!createdAt.isValid()) {
        throw AppError(QStringLiteral("Unexpected Drive answer: a file without a valid \"createdTime\"."));
    }
    return read(file, createdAt);
}

DriveFileSummary DriveFileSummary::readTolerant(const QJsonObject& file) {
    return read(file, tolerantCreatedTime(file));
}

QDateTime DriveFileSummary::tolerantCreatedTime(const QJsonObject& file) {
    const QDateTime createdAt = createdTimeOf(file);
    // The epoch is a valid time, so sorting and comparing need no special case for it.
    return createdAt.isValid() ? createdAt : QDateTime::fromMSecsSinceEpoch(0);
}

void sortNewestFirst(std::vector<DriveFileSummary>& files) {
    // std::sort is not stable: files with equal times may come out in either order.
    std::sort(files.begin(), files.end(),
              [](const DriveFileSummary& a, const DriveFileSummary& b) { return a.createdAt > b.createdAt; });
}
