/*
 * The tests send input and paint events to a map widget and check its centre, zoom, signals and
 * pixels. Distances are compared in world pixels, where one unit is one screen pixel at the given
 * zoom. No tile ever loads, which is enough for moving and drawing and is just what the test of
 * the failure signal needs.
 */
#include "directory/map/MapTileSource.h"
#include "directory/map/MapView.h"
#include "support/WaitForTask.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Nothing answers on port 9 of loopback; the tiles stay grey, which these tests do not look at.
struct MapFixture {
    // Declared before the tile source, which takes its path; being destroyed in reverse order, the
    // folder goes last.
    QTemporaryDir cache;
    MapTileSource tiles{QStringLiteral("http://127.0.0.1:9"), QStringLiteral("Tavrosel"), cache.path()};
};

TEST(MapView, DraggingMovesTheCentreByTheDraggedDistanceAndTheWheelZoomsAroundThePointer) {
    MapFixture fixture;
    MapView map(fixture.tiles, {3.139, 101.6869}, 16, true);
    map.resize(400, 300);
    map.show();
    QSignalSpy moved(&map, &MapView::centreChanged);

    const QPointF before = tile_math::toWorld(map.centre(), 16);
    QTest::mousePress(&map, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(&map, QPoint(150, 170));
    QTest::mouseRelease(&map, Qt::LeftButton, {}, QPoint(150, 170));
    const QPointF after = tile_math::toWorld(map.centre(), 16);
    // The pointer goes from x 200 to 150 and from y 150 to 170, so the centre moves the opposite
    // way: 50 to the east and 20 up, which is -20 because world y grows southwards.
    EXPECT_NEAR(after.x() - before.x(), 50, 1e-6);  // dragging left shows what lies east
    EXPECT_NEAR(after.y() - before.y(), -20, 1e-6);
    EXPECT_GE(moved.count(), 1);

    // The point under the pointer stays under it when zooming in.
    const QPoint pointer(300, 100);
    const auto underPointer = [&] {
        // The QRectF matters: its centre is (200, 150), while the integer QRect would give (199,
        // 149). The pointer at (300, 100) thus lies (100, -50) from the centre.
        const QPointF offset = QPointF(pointer) - QRectF(map.rect()).center();
        return tile_math::fromWorld(tile_math::toWorld(map.centre(), map.zoom()) + offset, map.zoom());
    };
    const tile_math::GeoPoint anchor = underPointer();
    // An angle of 120 is one notch of a common wheel and must zoom in by exactly one step.
    QWheelEvent wheel(pointer, map.mapToGlobal(pointer), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&map, &wheel);
    EXPECT_EQ(map.zoom(), 17);
    EXPECT_NEAR(underPointer().latitude, anchor.latitude, 1e-9);
    EXPECT_NEAR(underPointer().longitude, anchor.longitude, 1e-9);
}

TEST(MapView, AReadOnlyMapTakesNoInput) {
    MapFixture fixture;
    MapView map(fixture.tiles, {3.139, 101.6869}, 11, false);
    map.resize(400, 190);
    map.show();
    // With this attribute, mouse and wheel events go to the widget below, so the page can still
    // scroll under the pointer.
    EXPECT_TRUE(map.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(map.focusPolicy(), Qt::NoFocus);
}

TEST(MapView, TilesThatCannotBeLoadedAreToldOnceHoweverOftenTheMapIsRepainted) {
    MapFixture fixture;
    MapView map(fixture.tiles, {3.139, 101.6869}, 11, false);
    map.resize(400, 190);
    // Both spies must exist before the map is shown, since the first paint already asks for tiles.
    QSignalSpy told(&map, &MapView::tileFailed);
    QSignalSpy failed(&fixture.tiles, &MapTileSource::tileFailed);
    map.show();
    const auto settled = [&] {
        // As many failures as requests means nothing is in flight; the check for more than 0 keeps
        // this from being true before the first paint.
        return waitUntil([&] { return failed.count() > 0 && failed.count() == fixture.tiles.requestsSent(); });
    };
    ASSERT_TRUE(settled());
    const int firstPaint = int(failed.count());
    // Each repaint (a scroll of the page) asks again for the tiles that failed.
    for (int paint = 0; paint < 2; ++paint) {
        map.repaint();
        ASSERT_TRUE(settled());
    }
    // Proves that the repaints really brought new failures; otherwise a single signal below would
    // show nothing.
    EXPECT_GT(failed.count(), firstPaint);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.first().first().value<TileFailure>(), TileFailure::network);
}

TEST(MapView, RoundedCornersShowThePageBehindThem) {
    MapFixture fixture;
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, QColor(0x22, 0x1C, 0x15));
    page.setPalette(palette);
    page.resize(220, 170);
    auto* map = new MapView(fixture.tiles, {3.139, 101.6869}, 11, false, &page);
    map->setGeometry(10, 10, 200, 150);
    map->setCornerRadius(10);
    page.show();
    const QImage picture = page.grab().toImage();
    // The map starts at (10, 10) and is 200 x 150, so its last pixels are at x 10 + 200 - 1 = 209
    // and y 10 + 150 - 1 = 159.
    for (const QPoint corner : {QPoint(10, 10), QPoint(209, 10), QPoint(10, 159), QPoint(209, 159)}) {
        SCOPED_TRACE(testing::Message() << corner.x() << "," << corner.y());
        EXPECT_EQ(picture.pixelColor(corner), QColor(0x22, 0x1C, 0x15));
    }
}

}  // namespace
