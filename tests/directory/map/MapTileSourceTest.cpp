/*
 * These tests follow a tile from the first request to memory and disk, and then the ways in which
 * it can fail. Asking for a tile returns at once, with a null image if it is not there yet, and a
 * signal later tells whether it arrived or failed. The tests therefore wait on signal spies and
 * count requests on both the source and the server.
 */
#include "directory/map/MapTileSource.h"
#include "support/FakeTileServer.h"
#include "support/TimerGapWatch.h"
#include "support/WaitForTask.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(MapTileSource, FetchesEachTileOnceNamesTheProgramAndKeepsTilesOnDisk) {
    FakeTileServer server;
    QTemporaryDir cache;
    const tile_math::TileId id{16, 51280, 32196};
    {
        // The base address ends in a slash here, yet the path seen by the server must start with a
        // single one. The block ends this source before the next one opens the same cache folder.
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
    // A tile from the disk is announced by the same signal as a downloaded one; the server's count
    // below, still 1, tells the two apart.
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
    // The two failures may come in either order, so the test waits for the count and then checks
    // both alike.
    ASSERT_TRUE(waitUntil([&] { return failed.count() == 2; }));
    for (const QList<QVariant>& signal : failed) {
        EXPECT_EQ(signal.at(1).value<TileFailure>(), TileFailure::other);
    }

    // Nobody listens on this port any more: the connection is refused.
    QString closedBaseUrl;
    {
        // Starting and then dropping a server yields a port that was free a moment ago, without
        // fixing a number in the test.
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
    // Both watches are made before the first request, so they cover the whole of both downloads.
    const PeakMemoryGrowth memory;
    const TimerGapWatch window;

    source.tile({3, 1, 100});
    source.tile({3, 1, 30000});

    ASSERT_TRUE(waitUntil([&] { return failed.count() == 2; }));
    for (const QList<QVariant>& signal : failed) {
        EXPECT_EQ(signal.at(1).value<TileFailure>(), TileFailure::other);
    }
    // Staying under this limit shows that the transfer was broken off instead of being read to its
    // end.
    EXPECT_LT(server.hugeBytesSent(), 40u * 1024 * 1024);
    EXPECT_LT(memory.bytes(), 64LL * 1024 * 1024);
    EXPECT_LT(window.longestGapMs(), 1000);
    // The refused tiles must not fill the disk either, so the sizes of all files below the cache
    // folder are added up.
    qint64 cached = 0;
    for (QDirIterator it(cache.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        cached += it.nextFileInfo().size();
    }
    EXPECT_LT(cached, 1024 * 1024);
}

}  // namespace
