#include "orders/images/PickedImageStore.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/ImageCompression.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/StampedFile.h"

#include <QFileInfo>

QString storePickedImage(const QString& pickedPath) {
    const QString folder = appPaths().documentsSubfolder(ProgramFiles::imagesFolder().name());
    if (const std::optional<QString> compressed =
            ignoreCompressionUnavailable([&] { return compressImageFile(pickedPath); })) {
        return *compressed;
    }
    return copyIntoStampedFile(pickedPath, folder, QStringLiteral("img_"), appClock().now().toMSecsSinceEpoch(),
                               pickedImageExtension(QFileInfo(pickedPath).fileName()));
}
