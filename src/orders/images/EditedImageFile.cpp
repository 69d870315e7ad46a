/*
 * Encodes the picture through a StampedFile, whose finish receives the writer's success flag and
 * gives the path.
 */
#include "orders/images/EditedImageFile.h"

#include "platform/core/StampedFile.h"
#include "platform/core/AppPaths.h"
#include "platform/core/ProgramFiles.h"

#include <QImageWriter>

namespace {

constexpr int jpegQuality = 92;

}  // namespace

QString saveEditedImage(const QImage& image, std::int64_t imageId, std::int64_t stampMs) {
    const QString folder = appPaths().documentsSubfolder(ProgramFiles::imagesFolder().name());
    StampedFile file(folder, QStringLiteral("image_%1_").arg(imageId), stampMs, QStringLiteral(".jpg"));
    // The format is named outright, so it does not depend on the file's name.
    QImageWriter writer(&file.file(), "jpeg");
    writer.setQuality(jpegQuality);
    return file.finish(writer.write(image));
}
