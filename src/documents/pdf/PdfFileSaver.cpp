#include "documents/pdf/PdfFileSaver.h"

#include "platform/core/AppPaths.h"
#include "platform/core/WholeFileWrite.h"

#include <QDir>
#include <QFileInfo>

QString savePdfFile(const QString& folderName, const QString& fileName, const QByteArray& bytes) {
    const QString path = QDir(appPaths().documentsSubfolder(folderName)).filePath(fileName);
    // The folder, not the file: a profile's file name carries the customer's name, and the error may
    // quote the path.
    writeWholeFile(path, bytes,
                   QStringLiteral("a PDF file in %1").arg(QDir::toNativeSeparators(QFileInfo(path).path())));
    return path;
}
