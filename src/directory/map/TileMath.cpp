/*
 * Converts between degrees and world pixels and works out which tiles a view needs. World x starts
 * at longitude -180 and y at the northern limit, growing downwards. visibleTiles places the view's
 * top-left corner in world pixels, then turns its edges into tile columns and rows.
 */
#include "directory/map/TileMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tile_math {

// Doubles with each zoom level: zoom 2 gives 256 * 4 = 1024 pixels.
double worldSize(int zoom) { return tileSize * std::ldexp(1.0, zoom); }

QPointF toWorld(GeoPoint point, int zoom) {
    const double size = worldSize(zoom);
    const double latitude = std::clamp(point.latitude, -maxLatitude, maxLatitude) * std::numbers::pi / 180.0;
    const double x = (point.longitude + 180.0) / 360.0 * size;
    const double y = (1.0 - std::log(std::tan(latitude) + 1.0 / std::cos(latitude)) / std::numbers::pi) / 2.0 * size;
    return {x, y};
}

GeoPoint fromWorld(QPointF world, int zoom) {
    const double size = worldSize(zoom);
    double longitude = world.x() / size * 360.0 - 180.0;
    // fmod keeps the sign of its input, hence the correction below: -190 gives -10, then 350, and
    // ends as 170.
    longitude = std::fmod(longitude + 180.0, 360.0);
    if (longitude < 0) {
        longitude += 360.0;
    }
    longitude -= 180.0;
    const double y = std::clamp(world.y(), 0.0, size);
    const double n = std::numbers::pi * (1.0 - 2.0 * y / size);
    const double latitude = std::atan(std::sinh(n)) * 180.0 / std::numbers::pi;
    return {latitude, longitude};
}

std::vector<PlacedTile> visibleTiles(GeoPoint centre, int zoom, QSizeF viewSize) {
    const QPointF centreWorld = toWorld(centre, zoom);
    const QPointF origin = centreWorld - QPointF(viewSize.width() / 2.0, viewSize.height() / 2.0);
    const int tilesPerSide = 1 << zoom;
    // floor, not a plain cast, so that an edge at -0.5 tiles gives column -1 instead of 0.
    const int firstColumn = static_cast<int>(std::floor(origin.x() / tileSize));
    // A tile that only touches the right or bottom edge is not needed.
    const int lastColumn = static_cast<int>(std::ceil((origin.x() + viewSize.width()) / tileSize)) - 1;
    const int firstRow = std::max(0, static_cast<int>(std::floor(origin.y() / tileSize)));
    const int lastRow = std::min(tilesPerSide - 1, static_cast<int>(std::ceil((origin.y() + viewSize.height()) / tileSize)) - 1);
    std::vector<PlacedTile> tiles;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // The remainder of a negative column is negative in C++; at zoom 2, column -1 becomes
            // 3. The position below uses the unwrapped column, so the tile is still drawn left of
            // column 0.
            const int wrapped = ((column % tilesPerSide) + tilesPerSide) % tilesPerSide;
            tiles.push_back({{zoom, wrapped, row}, QPointF(column * tileSize, row * tileSize) - origin});
        }
    }
    return tiles;
}

}  // namespace tile_math
