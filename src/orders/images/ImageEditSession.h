#pragma once

#include "data/tables/ImageMetadataTable.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class ImageRepository;

// The edits of one visit of the image editor, without the page: every edit decodes the picture the
// row names now, writes the result as a new file and points the row at it at once; reset and
// discard point the row back at the file (and its Drive copy) it named when the visit began.
class ImageEditSession {
public:
    ImageEditSession(ImageRepository& images, const ImageMeta& image);

    const QString& initialPath() const { return initialPath_; }
    const QString& workingPath() const { return workingPath_; }
    bool isChanged() const { return workingPath_ != initialPath_; }

    // One edit; the message for the user: "Image updated", `notAPictureText` when the working file
    // holds no picture that can be decoded, or "Image edit failed".
    QString applyEdit(const std::function<QImage(const QImage&)>& transform, const QString& notAPictureText);
    // Back to the starting file: "Image reset to original", "Could not reset image", or nothing when
    // the visit has changed nothing.
    std::optional<QString> reset();
    // Back to the starting file before leaving; false when the row could not be written.
    bool discard();

private:
    bool pointBackAtStart();

    ImageRepository& images_;
    std::int64_t imageId_;
    QString initialPath_;
    std::optional<QString> initialDriveFileId_;
    QString workingPath_;
};

QImage rotatedImage(const QImage& image, int clockwiseDegrees);
