/*
 * Puts a picked picture into the images folder, first trying to write it as WebP and otherwise
 * copying it under its own extension.
 */
#include "orders/images/PickedImageStore.h"

#include "platform/ImageCompression.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/StampedFile.h"

#include <QDir>
#include <QFileInfo>

QString storePickedImage(const QString& pickedPath) {
    const QString folder = appPaths().documentsSubfolder(ProgramFiles::imagesFolder().name());
    // Read once for both attempts, so a stamp of 1000 gives img_1000.webp, or a copy that starts
    // from 1000 as well.
    const std::int64_t stamp = appClock().now().toMSecsSinceEpoch();
    const QString compressedTarget = QDir(folder).filePath(QStringLiteral("img_%1.webp").arg(stamp));
    if (const std::optional<QString> compressed =
            ignoreCompressionUnavailable([&] { return compressImageFile(pickedPath, compressedTarget); })) {
        return *compressed;
    }
    return copyIntoStampedFile(pickedPath, folder, QStringLiteral("img_"), stamp,
                               pickedImageExtension(QFileInfo(pickedPath).fileName()));
}
