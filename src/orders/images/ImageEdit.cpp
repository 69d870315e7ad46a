/*
 * Carries one picture edit from decoding through the transform to a written JPEG, and records how
 * it ended. removeWrittenFile can take the file back afterwards.
 */
#include "orders/images/ImageEdit.h"

#include "orders/images/EditedImageFile.h"
#include "platform/PictureDecoding.h"

#include <QFile>

ImageEdit::ImageEdit(QImage picture, QString workingPath, Transform transform, std::int64_t imageId,
                     std::int64_t stampMs)
    : picture_(std::move(picture)),
      workingPath_(std::move(workingPath)),
      transform_(std::move(transform)),
      imageId_(imageId),
      stampMs_(stampMs) {}

void ImageEdit::run() {
    try {
        // A picture handed in spares the decoding; a null one is read from the working path.
        if (picture_.isNull()) {
            std::optional<QImage> decoded = PictureDecoding::decode(workingPath_);
            if (!decoded) {
                outcome_ = Outcome::notAPicture;
                return;
            }
            picture_ = std::move(*decoded);
        }
        QImage edited = transform_(picture_);
        // Lets go of the source before the encoding, to hold less memory.
        picture_ = QImage();
        if (edited.hasAlphaChannel()) {
            edited = edited.convertToFormat(QImage::Format_RGB32);
        }
        // If this throws, writtenPath_ keeps its former value and the outcome becomes failed.
        writtenPath_ = saveEditedImage(edited, imageId_, stampMs_);
        result_ = std::move(edited);
        outcome_ = Outcome::edited;
    } catch (const std::exception&) {
        outcome_ = Outcome::failed;
    }
}

void ImageEdit::removeWrittenFile() {
    if (!writtenPath_.isEmpty()) {
        QFile::remove(writtenPath_);
    }
}
