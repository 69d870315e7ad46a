#include "documents/pdf/PdfFileSaver.h"

#include "platform/core/AppError.h"
#include "platform/core/AppPaths.h"

#include <QDir>
#include <QSaveFile>

QString savePdfFile(const QString& folderName, const QString& fileName, const QByteArray& bytes) {
    const QString path = QDir(appPaths().documentsSubfolder(folderName)).filePath(fileName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw AppError(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    return path;
}
