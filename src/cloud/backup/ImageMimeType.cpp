/*
 * Compares only the last suffix, lowered, and never opens the file, so "IMG.JPG" gives image/jpeg
 * and "scan.old.png" gives image/png whatever the bytes are.
 */
#include "cloud/backup/ImageMimeType.h"

#include <QFileInfo>

QString imageMimeType(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) {
        return QStringLiteral("image/jpeg");
    }
    if (extension == QLatin1String("png")) {
        return QStringLiteral("image/png");
    }
    if (extension == QLatin1String("heic")) {
        return QStringLiteral("image/heic");
    }
    return QStringLiteral("application/octet-stream");
}
