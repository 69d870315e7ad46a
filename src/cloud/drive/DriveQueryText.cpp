#include "cloud/drive/DriveQueryText.h"

#include "platform/core/AppError.h"

#include <QRegularExpression>

namespace DriveQueryText {

QString quoted(const QString& text) {
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + escaped + u'\'';
}

QString fileIdSegment(const QString& fileId) {
    static const QRegularExpression driveId(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!driveId.match(fileId).hasMatch()) {
        throw AppError(QStringLiteral("Not a Google Drive file id: \"%1\"").arg(fileId.left(80)));
    }
    return fileId;
}

}  // namespace DriveQueryText
