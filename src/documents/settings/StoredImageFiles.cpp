#include "documents/settings/StoredImageFiles.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isStoredImage(const QFileInfo& file, const ProgramFolder& folder) {
    const QString folderPath =
        QFileInfo(QDir(appPaths().documentsFolder()).filePath(folder.name())).canonicalFilePath();
    return !folderPath.isEmpty() && file.canonicalPath() == folderPath &&
           folder.isProgramFileName(file.fileName());
}

}  // namespace

QString newStoredImagePath(const ProgramFolder& folder, const QString& prefix, const QString& extension) {
    const QDir dir(appPaths().documentsSubfolder(folder.name()));
    // Two files stored within one millisecond (or under a clock set back) must not share a name.
    for (qint64 stamp = appClock().now().toMSecsSinceEpoch();; ++stamp) {
        const QString path = dir.filePath(prefix + QString::number(stamp) + extension);
        if (!QFileInfo::exists(path)) {
            return path;
        }
    }
}

void deleteStoredImageFile(const QString& path) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    const QFileInfo file(trimmed);
    if (file.isSymLink() || !file.isFile()) {
        return;
    }
    try {
        if (isStoredImage(file, ProgramFiles::invoiceQrFolder()) ||
            isStoredImage(file, ProgramFiles::invoiceLogosFolder())) {
            QFile::remove(file.absoluteFilePath());
        }
    } catch (...) {
        // Without a Documents folder there is no file of ours to delete.
    }
}
