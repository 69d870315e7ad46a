/*
 * Keeps the image row, the working path and the decoded picture in step through a series of edits.
 * startEdit gives a job copies of the current state; once the job has run, finishEdit writes the
 * row first and moves the path and picture only if that write did not throw. reset and discard go
 * back through one shared step that keeps the same order.
 */
#include "orders/images/ImageEditSession.h"

#include "data/ImageRepository.h"
#include "platform/core/Clock.h"
#include "platform/core/WorkerTask.h"

#include <QTransform>

#include <utility>

ImageEditSession::ImageEditSession(ImageRepository& images, const ImageMeta& image)
    : images_(images),
      imageId_(image.id),
      initialPath_(image.fileName),
      initialDriveFileId_(image.driveFileId),
      workingPath_(image.fileName) {}

// A photo's memory is given back on a worker, wherever its last holder lets go of it.
ImageEditSession::~ImageEditSession() {
    releaseOnWorker(std::move(workingPicture_));
}

void ImageEditSession::holdWorkingPicture(QImage picture) {
    // The new picture is in place before the old one goes to the worker, so the member is not left
    // in a moved-from state.
    releaseOnWorker(std::exchange(workingPicture_, std::move(picture)));
}

std::shared_ptr<ImageEdit> ImageEditSession::startEdit(ImageEdit::Transform transform) const {
    return std::make_shared<ImageEdit>(workingPicture_, workingPath_, std::move(transform), imageId_,
                                       appClock().now().toMSecsSinceEpoch());
}

QString ImageEditSession::finishEdit(const ImageEdit& edit, const QString& notAPictureText) {
    switch (edit.outcome()) {
    case ImageEdit::Outcome::notAPicture:
        return notAPictureText;
    case ImageEdit::Outcome::failed:
        return QStringLiteral("Image edit failed");
    case ImageEdit::Outcome::edited:
        break;
    }
    try {
        // The Drive copy is of the former picture: without an id the next backup sends the new one.
        images_.updateImageFile(imageId_, edit.writtenPath(), std::nullopt);
    } catch (const std::exception&) {
        return QStringLiteral("Image edit failed");
    }
    // Reached only after the row was written: when the write throws, path and picture still
    // describe the former file.
    workingPath_ = edit.writtenPath();
    holdWorkingPicture(edit.result());
    return QStringLiteral("Image updated");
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
    // A null picture makes the next edit decode the starting file instead of using the edited
    // pixels.
    holdWorkingPicture(QImage());
    return true;
}

QImage rotatedImage(const QImage& image, int clockwiseDegrees) {
    return image.transformed(QTransform().rotate(clockwiseDegrees));
}
