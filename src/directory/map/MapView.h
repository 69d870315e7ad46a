#pragma once

#include "directory/map/TileFailure.h"
#include "directory/map/TileMath.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <set>

class MapTileSource;

// A raster map: tiles around a centre at a whole zoom level, an optional red pin, and (when
// interactive) dragging, the wheel and the keyboard to move and zoom. A read-only map takes no input.
class MapView : public QWidget {
    Q_OBJECT

public:
    enum class Pin { none, atMarker, atCentre };

    MapView(MapTileSource& tiles, tile_math::GeoPoint centre, int zoom, bool interactive, QWidget* parent = nullptr);

    tile_math::GeoPoint centre() const { return centre_; }
    int zoom() const { return zoom_; }
    void setCentre(tile_math::GeoPoint centre);
    void setZoom(int zoom);
    // A pin standing on `marker`, or fixed in the middle of the view while the map moves beneath it.
    void setPin(Pin pin, tile_math::GeoPoint marker = {}, int glyphSize = 38);
    void setCornerRadius(double radius);
    // Whether any tile has been drawn yet; before that the map is a blank area.
    bool showsTiles() const { return tileShown_; }

signals:
    void centreChanged(tile_math::GeoPoint centre);
    void firstTileShown();
    // Once for each kind of failure, and again only after a tile has come since.
    void tileFailed(TileFailure failure);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void panBy(QPointF pixels);
    void zoomAround(int zoom, QPointF viewPoint);
    void drawPin(QPainter& painter, QPointF at) const;

    QPointer<MapTileSource> tiles_;
    tile_math::GeoPoint centre_;
    int zoom_;
    bool interactive_;
    Pin pin_ = Pin::none;
    tile_math::GeoPoint marker_;
    int pinGlyphSize_ = 38;
    double cornerRadius_ = 0;
    std::optional<QPointF> dragFrom_;
    bool tileShown_ = false;
    std::set<TileFailure> toldFailures_;
};
