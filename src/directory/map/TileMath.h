#pragma once

#include <QPointF>
#include <QSizeF>

#include <vector>

// Web Mercator (EPSG:3857) with 256-pixel raster tiles: world pixels at a zoom level, and the tiles
// a view of a given size needs. Pure functions, so the map widget only draws.
namespace tile_math {

inline constexpr int tileSize = 256;
inline constexpr int minZoom = 2;
inline constexpr int maxZoom = 19;
// Beyond this latitude the projection is infinite; tile servers stop here.
inline constexpr double maxLatitude = 85.0511287798066;

struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const GeoPoint&) const = default;
};

struct TileId {
    int zoom = 0;
    int x = 0;
    int y = 0;
    bool operator==(const TileId&) const = default;
};

// Where a tile is drawn, in view pixels (its top-left corner).
struct PlacedTile {
    TileId tile;
    QPointF topLeft;
};

double worldSize(int zoom);
QPointF toWorld(GeoPoint point, int zoom);
// Longitudes wrap into [-180, 180); y is clamped to the world.
GeoPoint fromWorld(QPointF world, int zoom);
// The tiles covering a view of `viewSize` centred on `centre`, row by row; columns wrap around
// the date line, rows beyond the poles are left out.
std::vector<PlacedTile> visibleTiles(GeoPoint centre, int zoom, QSizeF viewSize);

}  // namespace tile_math
