#pragma once

#include "directory/map/TileFailure.h"
#include "directory/map/TileMath.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>

class HttpBodyReader;
class QNetworkAccessManager;
class QNetworkReply;

// Raster tiles from the configured tile server, shared by every map of the program: one network
// manager with a disk cache, decoded tiles kept in memory, and at most one request per tile in flight.
// A tile is abandoned as soon as its body passes 1 MB, and never decoded beyond 256×256 pixels.
class MapTileSource : public QObject {
    Q_OBJECT

public:
    // `cacheFolder` holds the disk cache; `userAgent` names the program to the tile server.
    MapTileSource(const QString& tileServerBaseUrl, const QString& userAgent, const QString& cacheFolder,
                  QObject* parent = nullptr);
    ~MapTileSource() override;

    // The tile when it is decoded already; otherwise a null image and a request is on its way.
    QImage tile(tile_math::TileId id);
    // How many requests went to the network layer (the disk cache answers some of them).
    int requestsSent() const { return requestsSent_; }

signals:
    void tileReady(tile_math::TileId id);
    void tileFailed(tile_math::TileId id, TileFailure failure);

private:
    void request(tile_math::TileId id, quint64 key);
    void finish(QNetworkReply* reply, HttpBodyReader& body, tile_math::TileId id, quint64 key);

    QString baseUrl_;
    QByteArray userAgent_;
    QNetworkAccessManager* network_;
    QCache<quint64, QImage> decoded_;
    QHash<quint64, QNetworkReply*> inFlight_;
    int requestsSent_ = 0;
};
