#include "directory/map/MapTileSource.h"
#include "support/LargeBody.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestPictures.h"
#include "support/TimerGapWatch.h"
#include "support/WaitForTask.h"

#include <QBuffer>
#include <QDirIterator>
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

QByteArray hugePngTile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("huge.png");
    writeHugePng(path, 30000, 30000);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A tile server that answers every tile with a picture (cacheable for a day), except row 404
// (not found), row 500 (a body that is no picture), row 100 (100 MB) and row 30000 (a small PNG of
// 30000×30000 pixels), and records the User-Agent and paths.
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
                           if (row == "100") {
                               answerWithLargeBody(response, 100 * 1024 * 1024, hugeBytesSent_, "image/png");
                               return;
                           }
                           if (row == "30000") {
                               response.set_content(hugeTile_.constData(), hugeTile_.size(), "image/png");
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
    size_t hugeBytesSent() const { return *hugeBytesSent_; }

private:
    QByteArray tile_ = pngTile();
    QByteArray hugeTile_ = hugePngTile();
    std::shared_ptr<std::atomic<size_t>> hugeBytesSent_ = std::make_shared<std::atomic<size_t>>(0);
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

TEST(MapTileSource, RefusesAHugeTileWithoutHoldingItWhileTheWindowKeepsTurning) {
    FakeTileServer server;
    QTemporaryDir cache;
    MapTileSource source(server.baseUrl(), "Tavrosel", cache.path());
    QSignalSpy failed(&source, &MapTileSource::tileFailed);
    const PeakMemoryGrowth memory;
    const TimerGapWatch window;

    source.tile({3, 1, 100});
    source.tile({3, 1, 30000});

    ASSERT_TRUE(waitUntil([&] { return failed.count() == 2; }));
    for (const QList<QVariant>& signal : failed) {
        EXPECT_EQ(signal.at(1).value<TileFailure>(), TileFailure::other);
    }
    EXPECT_LT(server.hugeBytesSent(), 40u * 1024 * 1024);
    EXPECT_LT(memory.bytes(), 64LL * 1024 * 1024);
    EXPECT_LT(window.longestGapMs(), 1000);
    qint64 cached = 0;
    for (QDirIterator it(cache.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        cached += it.nextFileInfo().size();
    }
    EXPECT_LT(cached, 1024 * 1024);
}

}  // namespace
