#pragma once

#include "data/tables/ImageMetadataTable.h"
#include "orders/images/ImageEdit.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

class ImageRepository;

// The edits of one visit of the image editor, without the page. It holds the decoded working
// picture between edits, so each edit decodes nothing or the working file once; every edit is
// written as a new file and the row is pointed at it at once; reset and discard point the row back at
// the file (and its Drive copy) it named when the visit began.
class ImageEditSession {
public:
    ImageEditSession(ImageRepository& images, const ImageMeta& image);
    ~ImageEditSession();

    const QString& initialPath() const { return initialPath_; }
    const QString& workingPath() const { return workingPath_; }
    bool isChanged() const { return workingPath_ != initialPath_; }

    // The working file decoded; a null image while it is not (yet) decoded or holds no picture.
    const QImage& workingPicture() const { return workingPicture_; }
    void holdWorkingPicture(QImage picture);

    // An edit of the working picture, to run on a worker.
    std::shared_ptr<ImageEdit> startEdit(ImageEdit::Transform transform) const;
    // Records an edit that has run; the message for the user: "Image updated", `notAPictureText` when
    // the working file holds no picture that can be decoded, or "Image edit failed".
    QString finishEdit(const ImageEdit& edit, const QString& notAPictureText);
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
    QImage workingPicture_;
};

QImage rotatedImage(const QImage& image, int clockwiseDegrees);
