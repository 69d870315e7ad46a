/*
 * Quotes text for Drive search queries and lets only well-formed ids through as path segments.
 */
#include "cloud/drive/DriveQueryText.h"

#include "platform/core/AppError.h"

#include <QRegularExpression>

namespace DriveQueryText {

QString quoted(const QString& text) {
    QString escaped = text;
    // Backslashes are doubled first; in the other order, the backslash put before a quote would
    // itself be doubled and the quote would end the string.
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + escaped + u'\'';
}

bool isFileId(const QString& text) {
    static const QRegularExpression driveId(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    return driveId.match(text).hasMatch();
}

QString fileIdSegment(const QString& fileId) {
    if (!isFileId(fileId)) {
        throw AppError(QStringLiteral("Not a Google Drive file id: \"%1\"").arg(fileId.left(80)));
    }
    return fileId;
}

}  // namespace DriveQueryText
