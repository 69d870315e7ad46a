#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

// The heavy part of one edit, made on a worker: the picture (decoded from the working file when the
// editor holds none yet), transformed, and written as a new JPEG. It holds copies only, so it may end
// after the page that started it has gone.
class ImageEdit {
public:
    using Transform = std::function<QImage(const QImage&)>;
    enum class Outcome { edited, notAPicture, failed };

    // `stampMs`: the time the edit's file is named after.
    ImageEdit(QImage picture, QString workingPath, Transform transform, std::int64_t imageId, std::int64_t stampMs);

    // Never throws: what went wrong is the outcome.
    void run();

    Outcome outcome() const { return outcome_; }
    // The edited picture, as its file holds it (JPEG keeps no transparency); set when edited.
    const QImage& result() const { return result_; }
    const QString& writtenPath() const { return writtenPath_; }
    // For an edit nobody will record: its file goes, so no file is left that no row names.
    void removeWrittenFile();

private:
    QImage picture_;
    QString workingPath_;
    Transform transform_;
    std::int64_t imageId_;
    std::int64_t stampMs_;
    Outcome outcome_ = Outcome::failed;
    QImage result_;
    QString writtenPath_;
};
