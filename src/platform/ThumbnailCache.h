#pragma once

#include "platform/core/ProgramInstance.h"

#include <QCache>
#include <QSet>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <memory>

// Small copies of pictures for tiles and strips, decoded scaled on worker threads so that showing a
// list never waits for a picture, and kept for the next paint. A file changed on disk is decoded
// again.
class ThumbnailCache : public QObject {
    Q_OBJECT
public:
    enum class State { loading, ready, failed };
    struct Thumbnail {
        State state = State::loading;
        QImage image;  // set when ready
    };

    ThumbnailCache();
    ~ThumbnailCache() override;

    // The picture cropped to fill `size` (device pixels). While it is loading, its decode has been
    // started and thumbnailReady follows; failed when the file cannot be read or is no picture.
    Thumbnail thumbnail(const QString& path, QSize size);

    static std::unique_ptr<ThumbnailCache> createDefault() { return std::make_unique<ThumbnailCache>(); }

signals:
    // A thumbnail of the picture finished decoding (or failed); views repaint what shows it.
    void thumbnailReady(const QString& path);

private:
    void store(const QString& key, const QString& path, const QImage& image);

    QThreadPool pool_;
    QCache<QString, Thumbnail> done_;
    QSet<QString> pending_;
};

inline ThumbnailCache& thumbnailCache() { return ProgramInstance<ThumbnailCache>::get(); }
