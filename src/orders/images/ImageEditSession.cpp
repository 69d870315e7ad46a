#include "orders/images/ImageEditSession.h"

#include "data/ImageRepository.h"
#include "orders/images/EditedImageFile.h"
#include "platform/PictureDecoding.h"

#include <QTransform>

ImageEditSession::ImageEditSession(ImageRepository& images, const ImageMeta& image)
    : images_(images),
      imageId_(image.id),
      initialPath_(image.fileName),
      initialDriveFileId_(image.driveFileId),
      workingPath_(image.fileName) {}

QString ImageEditSession::applyEdit(const std::function<QImage(const QImage&)>& transform,
                                    const QString& notAPictureText) {
    try {
        const std::optional<QImage> picture = PictureDecoding::decode(workingPath_);
        if (!picture) {
            return notAPictureText;
        }
        const QString edited = saveEditedImage(transform(*picture), imageId_);
        // The Drive copy is of the former picture: without an id the next backup sends the new one.
        images_.updateImageFile(imageId_, edited, std::nullopt);
        workingPath_ = edited;
        return QStringLiteral("Image updated");
    } catch (const std::exception&) {
        return QStringLiteral("Image edit failed");
    }
}

std::optional<QString> ImageEditSession::reset() {
    if (!isChanged()) {
        return std::nullopt;
    }
    return pointBackAtStart() ? QStringLiteral("Image reset to original") : QStringLiteral("Could not reset image");
}

bool ImageEditSession::discard() {
    return pointBackAtStart();
}

bool ImageEditSession::pointBackAtStart() {
    try {
        images_.updateImageFile(imageId_, initialPath_, initialDriveFileId_);
    } catch (const std::exception&) {
        return false;
    }
    workingPath_ = initialPath_;
    return true;
}

QImage rotatedImage(const QImage& image, int clockwiseDegrees) {
    return image.transformed(QTransform().rotate(clockwiseDegrees));
}
