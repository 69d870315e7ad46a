#include "documents/settings/StoredImageFiles.h"

#include "documents/ProgramFileRemoval.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/AppError.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/WholeFileWrite.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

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

void writeStoredImage(const QString& path, const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, quality)) {
        throw AppError(QStringLiteral("Cannot encode the image for %1").arg(QDir::toNativeSeparators(path)));
    }
    writeWholeFile(path, bytes, QDir::toNativeSeparators(path));
}

void deleteStoredImageFile(const QString& path) {
    deleteProgramFile(path, {&ProgramFiles::invoiceQrFolder(), &ProgramFiles::invoiceLogosFolder()});
}
