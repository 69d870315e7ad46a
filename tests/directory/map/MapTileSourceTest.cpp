#include "directory/map/MapTileSource.h"
#include "support/LoopbackHttpServer.h"
#include "support/WaitForTask.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

QByteArray pngTile() {
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A tile server that answers every tile with a picture (cacheable for a day), except row 404
// (not found) and row 500 (a body that is no picture), and records the User-Agent and paths.
class FakeTileServer {
public:
    FakeTileServer() {
        server_.handle("GET", R"(/(\d+)/(\d+)/(\d+)\.png)",
                       [this](const httplib::Request& request, httplib::Response& response) {
                           {
                               std::lock_guard lock(mutex_);
                               paths_.push_back(request.path);
                               userAgent_ = request.get_header_value("User-Agent");
                           }
                           const std::string row = request.matches[3];
                           if (row == "404") {
                               response.status = 404;
                               return;
                           }
                           response.set_header("Cache-Control", "max-age=86400");
                           if (row == "500") {
                               response.set_content("not a picture", "image/png");
                               return;
                           }
                           response.set_content(tile_.constData(), tile_.size(), "image/png");
                       });
        server_.start();
    }

    QString baseUrl() const { return server_.baseUrl(); }
    std::vector<std::string> paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }
    std::string userAgent() {
        std::lock_guard lock(mutex_);
        return userAgent_;
    }

private:
    QByteArray tile_ = pngTile();
    LoopbackHttpServer server_;
    std::mutex mutex_;
    std::vector<std::string> paths_;
    std::string userAgent_;
};

TEST(MapTileSource, FetchesEachTileOnceNamesTheProgramAndKeepsTilesOnDisk) {
    FakeTileServer server;
    QTemporaryDir cache;
    const tile_math::TileId id{16, 51280, 32196};
    {
        MapTileSource source(server.baseUrl() + "/", "Tavrosel/1.0 (app.tavrosel.desktop)", cache.path());
        QSignalSpy ready(&source, &MapTileSource::tileReady);
        EXPECT_TRUE(source.tile(id).isNull());
        EXPECT_TRUE(source.tile(id).isNull());  // asked again while in flight: no second request
        ASSERT_TRUE(ready.wait(5000));
        EXPECT_EQ(source.tile(id).size(), QSize(256, 256));
        EXPECT_EQ(source.requestsSent(), 1);
    }
    EXPECT_EQ(server.paths(), std::vector<std::string>{"/16/51280/32196.png"});
    EXPECT_EQ(server.userAgent(), "Tavrosel/1.0 (app.tavrosel.desktop)");

    // A new source (the next run of the program) reads the same tile from the disk cache.
    MapTileSource again(server.baseUrl(), "Tavrosel/1.0 (app.tavrosel.desktop)", cache.path());
    QSignalSpy ready(&again, &MapTileSource::tileReady);
    again.tile(id);
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(server.paths().size(), 1u);
}

TEST(MapTileSource, TellsNetworkFailuresFromOtherFailures) {
    FakeTileServer server;
    QTemporaryDir cache;
    MapTileSource source(server.baseUrl(), "Tavrosel", cache.path());
    QSignalSpy failed(&source, &MapTileSource::tileFailed);
    source.tile({3, 1, 404});
    source.tile({3, 1, 500});
    ASSERT_TRUE(waitUntil([&] { return failed.count() == 2; }));
    for (const QList<QVariant>& signal : failed) {
        EXPECT_EQ(signal.at(1).value<TileFailure>(), TileFailure::other);
    }

    // Nobody listens on this port any more: the connection is refused.
    QString closedBaseUrl;
    {
        LoopbackHttpServer closed;
        closed.start();
        closedBaseUrl = closed.baseUrl();
    }
    MapTileSource offline(closedBaseUrl, "Tavrosel", cache.path() + "/offline");
    QSignalSpy offlineFailed(&offline, &MapTileSource::tileFailed);
    offline.tile({3, 1, 1});
    ASSERT_TRUE(offlineFailed.wait(5000));
    EXPECT_EQ(offlineFailed.at(0).at(1).value<TileFailure>(), TileFailure::network);
}

}  // namespace
