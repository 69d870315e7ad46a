#include "directory/map/MapTileSource.h"
#include "directory/map/MapView.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Nothing answers on port 9 of loopback; the tiles stay grey, which these tests do not look at.
struct MapFixture {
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
    EXPECT_NEAR(after.x() - before.x(), 50, 1e-6);  // dragging left shows what lies east
    EXPECT_NEAR(after.y() - before.y(), -20, 1e-6);
    EXPECT_GE(moved.count(), 1);

    // The point under the pointer stays under it when zooming in.
    const QPoint pointer(300, 100);
    const auto underPointer = [&] {
        const QPointF offset = QPointF(pointer) - QRectF(map.rect()).center();
        return tile_math::fromWorld(tile_math::toWorld(map.centre(), map.zoom()) + offset, map.zoom());
    };
    const tile_math::GeoPoint anchor = underPointer();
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
    EXPECT_TRUE(map.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(map.focusPolicy(), Qt::NoFocus);
}

}  // namespace
