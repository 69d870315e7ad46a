// Panning the map picker across 100 tile positions once its tiles are on disk: the frames per second
// the user sees (each frame drawn only when its tiles are decoded) must stay at 30 or more, and no
// tile may be fetched from the tile server twice.
#include "directory/map/MapTileSource.h"
#include "directory/map/MapView.h"
#include "platform/TavroselApplication.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>

namespace {

constexpr int positions = 100;
constexpr double stepPixels = 256;  // one tile per position

QByteArray tilePng() {
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(0x9c, 0xc0, 0xf9));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Pans `map` along a line, one step per frame; returns the milliseconds taken by all frames, each
// frame ending when every tile it shows is decoded and painted.
double panAcross(MapView& map, MapTileSource& tiles) {
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step < positions; ++step) {
        const QPointF world = tile_math::toWorld(map.centre(), map.zoom()) + QPointF(stepPixels, stepPixels / 4);
        map.setCentre(tile_math::fromWorld(world, map.zoom()));
        for (;;) {
            bool complete = true;
            for (const auto& placed : tile_math::visibleTiles(map.centre(), map.zoom(), map.size())) {
                complete = complete && !tiles.tile(placed.tile).isNull();
            }
            if (complete) {
                break;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        map.repaint();
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TavroselApplication app(argc, argv);
    const QByteArray png = tilePng();
    std::mutex mutex;
    std::multiset<std::string> fetched;
    httplib::Server server;
    server.Get(R"(/(\d+)/(\d+)/(\d+)\.png)", [&](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(mutex);
            fetched.insert(request.path);
        }
        response.set_header("Cache-Control", "max-age=86400");
        response.set_content(png.constData(), png.size(), "image/png");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    const QString baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(port);
    QTemporaryDir cache;
    const tile_math::GeoPoint start{3.139, 101.6869};

    double firstPassMs = 0;
    {
        MapTileSource tiles(baseUrl, QStringLiteral("Tavrosel bench"), cache.path());
        MapView map(tiles, start, 16, true);
        map.resize(900, 640);
        map.show();
        firstPassMs = panAcross(map, tiles);
    }
    const std::size_t fetchedAfterFirstPass = fetched.size();

    MapTileSource tiles(baseUrl, QStringLiteral("Tavrosel bench"), cache.path());
    MapView map(tiles, start, 16, true);
    map.resize(900, 640);
    map.show();
    const double diskPassMs = panAcross(map, tiles);

    server.stop();
    serving.join();
    std::set<std::string> distinct(fetched.begin(), fetched.end());
    const double fps = positions / (diskPassMs / 1000.0);
    std::printf("map picker 900x640, %d positions one tile apart\n", positions);
    std::printf("first pass from the tile server  %8.1f ms  (%.1f frames/s)\n", firstPassMs,
                positions / (firstPassMs / 1000.0));
    std::printf("second pass from the disk cache  %8.1f ms  %6.1f frames/s  (goal >= 30)  %s\n", diskPassMs, fps,
                fps >= 30 ? "ok" : "TOO SLOW");
    std::printf("tiles fetched %zu, distinct %zu, during the disk pass %zu  %s\n", fetched.size(), distinct.size(),
                fetched.size() - fetchedAfterFirstPass,
                distinct.size() == fetched.size() ? "ok: none twice" : "SOME TILE FETCHED TWICE");
    return 0;
}
