#include "orders/images/PickedImageStore.h"

#include "platform/ImageCompression.h"
#include "orders/images/StampedFile.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 copyChunkBytes = 1 << 20;

bool copyBytes(QFile& from, QFile& to) {
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(copyChunkBytes);
        if (chunk.isEmpty() || to.write(chunk) != chunk.size()) {
            return false;
        }
    }
    return from.error() == QFileDevice::NoError;
}

}  // namespace

QString pickedImageExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.mid(dot) : QStringLiteral(".jpg");
}

QString storePickedImage(const QString& pickedPath) {
    const QString folder = appPaths().documentsSubfolder(ProgramFiles::imagesFolder().name());
    const std::int64_t stamp = appClock().now().toMSecsSinceEpoch();
    const QString compressedTarget = QDir(folder).filePath(QStringLiteral("img_%1.webp").arg(stamp));
    if (const std::optional<QString> compressed =
            ignoreCompressionUnavailable([&] { return compressImageFile(pickedPath, compressedTarget); })) {
        return *compressed;
    }
    QFile picked(pickedPath);
    if (!picked.open(QIODevice::ReadOnly)) {
        throw AppError(QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(pickedPath), picked.errorString()));
    }
    const std::unique_ptr<QFile> stored =
        createStampedFile(folder, QStringLiteral("img_"), stamp,
                          pickedImageExtension(QFileInfo(pickedPath).fileName()));
    return finishStampedFile(*stored, copyBytes(picked, *stored));
}
