#include "directory/map/TileMath.h"

#include <gtest/gtest.h>

using namespace tile_math;

namespace {

struct Projection {
    const char* name;
    GeoPoint point;
    int zoom;
    QPointF world;
};

TEST(TileMath, ProjectsKnownPlacesToTheirWorldPixels) {
    const Projection cases[] = {
        {"origin", {0, 0}, 2, {512, 512}},
        {"Kuala Lumpur", {3.139, 101.6869}, 16, {13127561.0158, 8242246.7618}},
        {"Sydney", {-33.8688, 151.2093}, 10, {241179.2521, 157310.5832}},
        {"north edge", {maxLatitude, -180}, 3, {0, 0}},
        {"beyond the pole is clamped", {89.9, -180}, 3, {0, 0}},
    };
    for (const Projection& c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF world = toWorld(c.point, c.zoom);
        EXPECT_NEAR(world.x(), c.world.x(), 1e-3);
        EXPECT_NEAR(world.y(), c.world.y(), 1e-3);
    }
}

TEST(TileMath, WorldPixelsRoundTripAndLongitudesWrap) {
    const GeoPoint kl{3.139, 101.6869};
    const GeoPoint back = fromWorld(toWorld(kl, 16), 16);
    EXPECT_NEAR(back.latitude, kl.latitude, 1e-9);
    EXPECT_NEAR(back.longitude, kl.longitude, 1e-9);

    const double size = worldSize(4);
    EXPECT_NEAR(fromWorld({size + size / 4, size / 2}, 4).longitude, -90, 1e-9);
    EXPECT_NEAR(fromWorld({-size / 4, size / 2}, 4).longitude, 90, 1e-9);
    EXPECT_NEAR(fromWorld({0, -500}, 4).latitude, maxLatitude, 1e-9);
}

TEST(TileMath, VisibleTilesCoverTheViewWrapColumnsAndStopAtThePoles) {
    // A 512 x 256 view centred on the date line at zoom 2: the last column of the world on the left,
    // the first (wrapped) on the right, rows 1 and 2; tiles only touching an edge are left out.
    const auto tiles = visibleTiles({0, 180}, 2, QSizeF(512, 256));
    std::vector<std::pair<int, int>> columnsRows;
    for (const PlacedTile& t : tiles) {
        EXPECT_EQ(t.tile.zoom, 2);
        columnsRows.emplace_back(t.tile.x, t.tile.y);
    }
    const std::vector<std::pair<int, int>> expected{{3, 1}, {0, 1}, {3, 2}, {0, 2}};
    EXPECT_EQ(columnsRows, expected);
    EXPECT_EQ(tiles[0].topLeft, QPointF(0, -128));
    EXPECT_EQ(tiles[1].topLeft, QPointF(256, -128));

    // A view taller than the world at zoom 2 (1024 px) gets only the four real rows.
    const auto tall = visibleTiles({0, 0}, 2, QSizeF(256, 3000));
    for (const PlacedTile& t : tall) {
        EXPECT_GE(t.tile.y, 0);
        EXPECT_LE(t.tile.y, 3);
    }
}

}  // namespace
