#include "platform/ThumbnailCache.h"

#include "platform/PictureDecoding.h"

#include <QFileInfo>

namespace {

constexpr qsizetype maxCachedBytes = 64 * 1024 * 1024;

// The file's time and size are part of the key, so a picture changed on disk is decoded again.
QString keyOf(const QString& path, QSize size) {
    const QFileInfo file(path);
    return QStringLiteral("%1|%2x%3|%4|%5")
        .arg(path)
        .arg(size.width())
        .arg(size.height())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.size());
}

}  // namespace

ThumbnailCache::ThumbnailCache() : done_(maxCachedBytes) {
    // Two decoders at most, so the rest of the machine keeps its cores.
    pool_.setMaxThreadCount(2);
}

ThumbnailCache::~ThumbnailCache() {
    pool_.clear();
    pool_.waitForDone();
}

ThumbnailCache::Thumbnail ThumbnailCache::thumbnail(const QString& path, QSize size) {
    const QString key = keyOf(path, size);
    if (const Thumbnail* found = done_.object(key)) {
        return *found;
    }
    if (!pending_.contains(key)) {
        pending_.insert(key);
        pool_.start([this, key, path, size] {
            const QImage image = PictureDecoding::decodeThumbnail(path, size);
            QMetaObject::invokeMethod(this, [this, key, path, image] { store(key, path, image); }, Qt::QueuedConnection);
        });
    }
    return {};
}

void ThumbnailCache::store(const QString& key, const QString& path, const QImage& image) {
    pending_.remove(key);
    auto* entry = new Thumbnail{image.isNull() ? State::failed : State::ready, image};
    done_.insert(key, entry, std::max<qsizetype>(1, image.sizeInBytes()));
    emit thumbnailReady(path);
}
