#include "documents/pdf/PdfFileSaver.h"

#include "platform/core/AppError.h"
#include "platform/core/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString savePdfFile(const QString& folderName, const QString& fileName, const QByteArray& bytes) {
    const QString path = QDir(appPaths().documentsSubfolder(folderName)).filePath(fileName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        // The folder, not the file: a profile's file name carries the customer's name, and the
        // error may quote the path.
        const QString reason = file.errorString().replace(path, QStringLiteral("the file"));
        throw AppError(QStringLiteral("Cannot write a PDF file in %1: %2")
                           .arg(QDir::toNativeSeparators(QFileInfo(path).path()), reason));
    }
    return path;
}
