/*
 * Serves map tiles from memory, or fetches them through a disk cache and reports back by signal. A
 * caller asks for a tile, gets a null image at first, and asks again after tileReady, when the
 * decoded tile is in memory. The in-flight table, under the same key as the memory cache, keeps
 * repeated asks from starting a second request. A failed tile is not remembered, so the next ask
 * tries again.
 */
#include "directory/map/MapTileSource.h"

#include "platform/HttpBodyReader.h"
#include "platform/PictureDecoding.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// Decoded tiles are 256 KB each; this keeps about 250 of them (a few screens of the picker).
constexpr int memoryCacheKilobytes = 64 * 1024;
constexpr qint64 diskCacheBytes = 200ll * 1024 * 1024;
constexpr int transferTimeoutMs = 15000;
// A real tile is a few tens of KB and 256 pixels square; anything larger is refused before it is held.
constexpr qint64 largestTileBytes = 1024 * 1024;
constexpr QSize tileSize(256, 256);

// Packs a tile into one number: y in bits 0 to 28, x in bits 29 to 57, zoom above. Keys are unique
// while x and y stay below 2^29, which holds up to zoom 29.
quint64 keyOf(tile_math::TileId id) {
    return (quint64(id.zoom) << 58) | (quint64(id.x) << 29) | quint64(id.y);
}

// Relies on the order of Qt's error codes: connection and proxy errors, timeouts included, come
// before ContentAccessDenied, and content errors such as a 404 start there.
bool isNetworkFailure(QNetworkReply::NetworkError error) {
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

}  // namespace

MapTileSource::MapTileSource(const QString& tileServerBaseUrl, const QString& userAgent, const QString& cacheFolder,
                             QObject* parent)
    : QObject(parent),
      baseUrl_(tileServerBaseUrl.endsWith(u'/') ? tileServerBaseUrl.chopped(1) : tileServerBaseUrl),
      userAgent_(userAgent.toUtf8()),
      network_(new QNetworkAccessManager(this)),
      decoded_(memoryCacheKilobytes) {
    auto* cache = new QNetworkDiskCache(network_);
    cache->setCacheDirectory(cacheFolder);
    cache->setMaximumCacheSize(diskCacheBytes);
    network_->setCache(cache);
}

MapTileSource::~MapTileSource() {
    for (QNetworkReply* reply : std::as_const(inFlight_)) {
        // abort() emits finished at once. Still connected, it would call finish, which removes
        // from inFlight_ during this loop and emits signals from an object being destroyed.
        reply->disconnect(this);
        reply->abort();
    }
}

QImage MapTileSource::tile(tile_math::TileId id) {
    const quint64 key = keyOf(id);
    if (const QImage* image = decoded_.object(key)) {
        // Returned by value: the image shares its pixels and stays valid after the cache drops its
        // own copy.
        return *image;
    }
    if (!inFlight_.contains(key)) {
        request(id, key);
    }
    return {};
}

void MapTileSource::request(tile_math::TileId id, quint64 key) {
    QNetworkRequest request(QUrl(QStringLiteral("%1/%2/%3/%4.png").arg(baseUrl_).arg(id.zoom).arg(id.x).arg(id.y)));
    request.setRawHeader("User-Agent", userAgent_);
    // Takes a cached tile even when it is stale, and goes to the network only when there is none.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply* reply = network_->get(request);
    ++requestsSent_;
    inFlight_.insert(key, reply);
    auto* body = new HttpBodyReader(reply, largestTileBytes);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, body, id, key] { finish(reply, *body, id, key); });
}

void MapTileSource::finish(QNetworkReply* reply, HttpBodyReader& body, tile_math::TileId id, quint64 key) {
    // Removed before any signal is emitted, so that a receiver asking for this tile again can
    // start a new request.
    inFlight_.remove(key);
    // Deleted later because this runs inside the reply's own signal.
    reply->deleteLater();
    body.readRest();
    // Tested before the reply's error, so an oversized body is reported as other whatever error
    // the reply holds.
    if (body.capPassed()) {
        emit tileFailed(id, TileFailure::other);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit tileFailed(id, isNetworkFailure(reply->error()) ? TileFailure::network : TileFailure::other);
        return;
    }
    auto image = std::make_unique<QImage>(PictureDecoding::decodeWithin(body.takeBody(), tileSize));
    if (image->isNull()) {
        emit tileFailed(id, TileFailure::other);
        return;
    }
    // The cost is in KB, like the cache's limit: 256 x 256 pixels of 4 bytes make 256. At least 1,
    // so that a tiny image still counts.
    const int kilobytes = std::max<int>(1, static_cast<int>(image->sizeInBytes() / 1024));
    // The cache takes ownership and may delete older tiles to make room.
    decoded_.insert(key, image.release(), kilobytes);
    emit tileReady(id);
}
