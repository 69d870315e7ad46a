#include "documents/settings/StoredImageFiles.h"

#include "documents/ProgramFileRemoval.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>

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
    deleteProgramFile(path, {&ProgramFiles::invoiceQrFolder(), &ProgramFiles::invoiceLogosFolder()});
}
